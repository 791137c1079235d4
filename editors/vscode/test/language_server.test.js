// language_server.test.js - the extension starts orvane-lsp for lessons, as
// its settings say, and tells when it cannot (through the stand-in for VS
// Code's API and for vscode-languageclient, vscode_stand_in.js).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { loadExtension } = require('./vscode_stand_in');

async function started(options) {
  const { standIn, extension } = loadExtension(options);
  await extension.activate(standIn.context);
  return standIn;
}

test('the server starts for lessons, on files and on new documents', async () => {
  const vscode = await started({});
  assert.strictEqual(vscode.clients.length, 1);
  const [id, , server, client] = vscode.clients[0];
  assert.strictEqual(id, 'pilot');
  assert.deepStrictEqual(server, { command: 'orvane-lsp', args: [] });
  assert.deepStrictEqual(client.documentSelector,
    [{ scheme: 'file', language: 'pilot' }, { scheme: 'untitled', language: 'pilot' }]);
  assert.deepStrictEqual(vscode.warnings, []);
  assert.strictEqual(vscode.context.subscriptions.length > 0, true);
});

test('pilot.languageServer.path chooses the program, and .enable turns it off', async () => {
  const chosen = await started({ settings: { 'pilot.languageServer.path': '/opt/orvane/bin/orvane-lsp' } });
  assert.strictEqual(chosen.clients[0][2].command, '/opt/orvane/bin/orvane-lsp');
  const off = await started({ settings: { 'pilot.languageServer.enable': false } });
  assert.deepStrictEqual(off.clients, []);
});

test('a server that does not start is told, and lessons are still recognised', async () => {
  const vscode = await started({ serverStarts: false });
  assert.strictEqual(vscode.warnings.length, 1);
  assert.match(vscode.warnings[0], /orvane-lsp: spawn orvane-lsp ENOENT.*pilot\.languageServer\.path/);
  assert.strictEqual(await vscode.open('/l/quiz.p', 'T:What is your name?\nA:$NAME\n'), 'pilot');
});
