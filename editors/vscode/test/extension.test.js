// extension.test.js - which .p files the extension opens as lessons, and
// when it asks, through a stand-in for VS Code's API (vscode_stand_in.js).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { loadExtension } = require('./vscode_stand_in');

const lesson = 'T:What is your name?\nA:$NAME\nT:Hello, $NAME !\n';
const progress = 'REPEAT:\n  MESSAGE "Your name:".\nEND.\n';
const pascal = 'program Hello;\nbegin\nend.\n';

async function started(options = {}) {
  const { standIn, extension } = loadExtension(options);
  await extension.activate(standIn.context);
  return standIn;
}

test('a .p file that reads as a lesson opens as one, without a question', async () => {
  const vscode = await started({ answer: 'Not a lesson' });
  assert.strictEqual(await vscode.open('/l/quiz.p', lesson), 'pilot');
  assert.strictEqual(await vscode.open('/l/run.p', '#!/usr/bin/env orvane\nhello\n'), 'pilot');
  assert.deepStrictEqual(vscode.questions, []);
});

test('files that another extension claimed, and files of other names, are left alone', async () => {
  const vscode = await started({ answer: 'Open as a lesson' });
  assert.strictEqual(await vscode.open('/l/hello.p', pascal, 'pascal'), 'pascal');
  assert.strictEqual(await vscode.open('/l/notes.txt', lesson), 'plaintext');
  assert.deepStrictEqual(vscode.questions, []);
});

test('a lesson that another extension claimed is a lesson', async () => {
  const vscode = await started({});
  assert.strictEqual(await vscode.open('/l/quiz.p', lesson, 'pascal'), 'pilot');
});

test('documents open before the extension started are looked at', async () => {
  const { standIn, extension } = loadExtension({});
  standIn.textDocuments.push({ fileName: '/l/quiz.p', languageId: 'plaintext',
                               uri: { toString: () => 'file:///l/quiz.p' }, getText: () => lesson });
  await extension.activate(standIn.context);
  assert.strictEqual(standIn.languageOf('/l/quiz.p'), 'pilot');
});

test('a .p file that does not say is asked about: open as a lesson', async () => {
  const vscode = await started({ answer: 'Open as a lesson' });
  assert.strictEqual(await vscode.open('/l/new.p', ''), 'pilot');
  assert.deepStrictEqual(vscode.questions, [[
    'new.p does not show whether it is a PILOT lesson. Open it as one?',
    'Open as a lesson', 'Not a lesson', 'Every .p file']]);
  // The answer holds when the file is opened again.
  vscode.close('/l/new.p');
  assert.strictEqual(await vscode.open('/l/new.p', ''), 'pilot');
  assert.strictEqual(vscode.questions.length, 1);
});

test('not a lesson: the file stays as it is, and is not asked about again', async () => {
  const vscode = await started({ answer: 'Not a lesson' });
  assert.strictEqual(await vscode.open('/l/loop.p', progress), 'plaintext');
  vscode.close('/l/loop.p');
  assert.strictEqual(await vscode.open('/l/loop.p', progress), 'plaintext');
  assert.strictEqual(vscode.questions.length, 1);
  assert.deepStrictEqual(vscode.updates, []);
});

test('a dismissed question changes nothing', async () => {
  const vscode = await started({ answer: undefined });
  assert.strictEqual(await vscode.open('/l/new.p', ''), 'plaintext');
  assert.deepStrictEqual(vscode.updates, []);
});

test('every .p file: files.associations takes them all, user-wide', async () => {
  const vscode = await started({ answer: 'Every .p file',
                                 settings: { 'files.associations': { '*.md': 'markdown' } } });
  assert.strictEqual(await vscode.open('/l/new.p', ''), 'pilot');
  assert.deepStrictEqual(vscode.updates,
    [['files.associations', { '*.md': 'markdown', '*.p': 'pilot' }, 1]]);
});

test('pilot.askAboutPFiles turned off: no question', async () => {
  const vscode = await started({ answer: 'Open as a lesson',
                                 settings: { 'pilot.askAboutPFiles': false } });
  assert.strictEqual(await vscode.open('/l/new.p', ''), 'plaintext');
  assert.deepStrictEqual(vscode.questions, []);
});

test('a new file written as a lesson becomes one when saved', async () => {
  const vscode = await started({ answer: undefined });
  assert.strictEqual(await vscode.open('/l/new.p', ''), 'plaintext');
  assert.strictEqual(await vscode.save('/l/new.p', lesson), 'pilot');
  assert.strictEqual(await vscode.open('/l/other.p', ''), 'plaintext');
  assert.strictEqual(await vscode.save('/l/other.p', progress), 'plaintext');
});
