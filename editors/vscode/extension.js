// extension.js - takes a .p file for a PILOT lesson by what it holds
// (lesson_detection.js), since .p is also Pascal's and Progress's
// extension, and asks about a .p file that says nothing either way (an empty
// one, say) when no other extension has claimed it; and starts the language
// server for lessons (language_server.js).
'use strict';
const path = require('path');
const vscode = require('vscode');
const { readsAsLesson } = require('./lesson_detection');
const { startLanguageServer } = require('./language_server');

const kLanguage = 'pilot';
// Answers given for files, by URI, in the workspace's state: 'lesson' or
// 'other'.
const kAnswersKey = 'pilot.answers';
const kOpenAsLesson = 'Open as a lesson';
const kNotALesson = 'Not a lesson';
const kEveryPFile = 'Every .p file';

function isPFile(document) {
  return document.fileName.endsWith('.p');
}

function answers(context) {
  return context.workspaceState.get(kAnswersKey, {});
}

function remember(context, document, answer) {
  return context.workspaceState.update(kAnswersKey,
    { ...answers(context), [document.uri.toString()]: answer });
}

// files.associations, user-wide, with every .p file a lesson.
function associateEveryPFile() {
  const files = vscode.workspace.getConfiguration('files');
  const associations = { ...files.get('associations', {}), '*.p': kLanguage };
  return files.update('associations', associations, vscode.ConfigurationTarget.Global);
}

async function ask(context, document) {
  const name = path.basename(document.fileName);
  const answer = await vscode.window.showInformationMessage(
    `${name} does not show whether it is a PILOT lesson. Open it as one?`,
    kOpenAsLesson, kNotALesson, kEveryPFile);
  if (answer === kOpenAsLesson) {
    await remember(context, document, 'lesson');
    await vscode.languages.setTextDocumentLanguage(document, kLanguage);
  } else if (answer === kNotALesson) {
    await remember(context, document, 'other');
  } else if (answer === kEveryPFile) {
    await associateEveryPFile();
    await vscode.languages.setTextDocumentLanguage(document, kLanguage);
  }
}

// A .p file just opened: a lesson by what it holds or by an earlier answer;
// otherwise, when nothing else has claimed it, the question (unless the
// setting pilot.askAboutPFiles turns it off).
async function consider(context, document) {
  if (!isPFile(document) || document.languageId === kLanguage) return;
  const answer = answers(context)[document.uri.toString()];
  if (answer === 'lesson' || readsAsLesson(document.getText())) {
    await vscode.languages.setTextDocumentLanguage(document, kLanguage);
    return;
  }
  if (answer === 'other' || document.languageId !== 'plaintext') return;
  if (!vscode.workspace.getConfiguration('pilot').get('askAboutPFiles', true)) return;
  await ask(context, document);
}

// A .p file saved as plain text is a lesson once what it holds says so (a
// new file, written for the first time).
async function considerSaved(document) {
  if (isPFile(document) && document.languageId === 'plaintext' &&
      readsAsLesson(document.getText())) {
    await vscode.languages.setTextDocumentLanguage(document, kLanguage);
  }
}

function activate(context) {
  context.subscriptions.push(
    vscode.workspace.onDidOpenTextDocument((document) => consider(context, document)),
    vscode.workspace.onDidSaveTextDocument(considerSaved));
  return Promise.all([startLanguageServer(context),
    ...vscode.workspace.textDocuments.map((document) => consider(context, document))]);
}

function deactivate() {}

module.exports = { activate, deactivate };
