// vscode_stand_in.js - the part of VS Code's extension API that extension.js
// uses, held in memory, so that a test can open documents, answer the
// extension's questions and read what it changed. VS Code itself reopens a
// document whose language is set, as this does.
'use strict';
const Module = require('module');

function makeDocument(fileName, text, languageId) {
  return { fileName, languageId, uri: { toString: () => 'file://' + fileName }, getText: () => text };
}

class StandIn {
  constructor({ answer, settings = {}, serverStarts = true }) {
    this.answer = answer;        // what the user picks when asked (undefined: dismissed)
    this.settings = settings;    // 'section.key' -> value
    this.questions = [];         // each question as [message, ...choices]
    this.updates = [];           // each settings update as [section.key, value, target]
    this.warnings = [];          // each warning shown
    this.clients = [];           // each language client made, as LanguageClient's arguments
    this.serverStarts = serverStarts;  // whether the language server's program starts
    this.state = new Map();      // the workspace state
    this.textDocuments = [];
    this.listeners = { open: [], save: [] };
    const standIn = this;
    this.api = {
      ConfigurationTarget: { Global: 1, Workspace: 2 },
      workspace: {
        get textDocuments() { return standIn.textDocuments; },
        onDidOpenTextDocument: (listener) => standIn.listen('open', listener),
        onDidSaveTextDocument: (listener) => standIn.listen('save', listener),
        getConfiguration: (section) => ({
          get: (key, fallback) => {
            const name = `${section}.${key}`;
            return name in standIn.settings ? standIn.settings[name] : fallback;
          },
          update: async (key, value, target) => {
            standIn.settings[`${section}.${key}`] = value;
            standIn.updates.push([`${section}.${key}`, value, target]);
          },
        }),
      },
      window: {
        showWarningMessage: async (message) => { standIn.warnings.push(message); },
        showInformationMessage: async (message, ...choices) => {
          standIn.questions.push([message, ...choices]);
          return standIn.answer;
        },
      },
      languages: {
        setTextDocumentLanguage: async (document, languageId) => {
          const reopened = makeDocument(document.fileName, document.getText(), languageId);
          standIn.textDocuments = standIn.textDocuments.map((d) => (d === document ? reopened : d));
          await standIn.fire('open', reopened);
          return reopened;
        },
      },
    };
    // vscode-languageclient's LanguageClient, which records how it was made
    // and starts, or fails to, as the options say.
    this.languageClient = {
      LanguageClient: class {
        constructor(...args) { standIn.clients.push(args); }
        async start() { if (!standIn.serverStarts) throw new Error('spawn orvane-lsp ENOENT'); }
        async stop() {}
      },
    };
    this.context = {
      subscriptions: [],
      workspaceState: {
        get: (key, fallback) => (standIn.state.has(key) ? standIn.state.get(key) : fallback),
        update: async (key, value) => { standIn.state.set(key, value); },
      },
    };
  }

  listen(kind, listener) {
    this.listeners[kind].push(listener);
    return { dispose() {} };
  }

  async fire(kind, document) {
    for (const listener of this.listeners[kind]) await listener(document);
  }

  // Opens a document as VS Code would, with the language it gave the file.
  async open(fileName, text, languageId = 'plaintext') {
    const document = makeDocument(fileName, text, languageId);
    this.textDocuments.push(document);
    await this.fire('open', document);
    return this.languageOf(fileName);
  }

  async save(fileName, text) {
    const index = this.textDocuments.findIndex((d) => d.fileName === fileName);
    const document = makeDocument(fileName, text, this.textDocuments[index].languageId);
    this.textDocuments[index] = document;
    await this.fire('save', document);
    return this.languageOf(fileName);
  }

  close(fileName) {
    this.textDocuments = this.textDocuments.filter((d) => d.fileName !== fileName);
  }

  languageOf(fileName) {
    return this.textDocuments.find((d) => d.fileName === fileName).languageId;
  }
}

// extension.js loaded afresh against a new stand-in.
function loadExtension(options) {
  const standIn = new StandIn(options);
  const load = Module._load;
  Module._load = function (request, ...rest) {
    if (request === 'vscode') return standIn.api;
    if (request === 'vscode-languageclient/node') return standIn.languageClient;
    return load.call(this, request, ...rest);
  };
  try {
    delete require.cache[require.resolve('../extension')];
    delete require.cache[require.resolve('../language_server')];
    return { standIn, extension: require('../extension') };
  } finally {
    Module._load = load;
  }
}

module.exports = { loadExtension };
