// language_server.js - starts orvane-lsp, Orvane's language server, for the
// lessons open in the editor, through vscode-languageclient: findings as
// one types, go to a label, its uses, renaming it, completion, hover, the
// outline and the checker's quick fixes.
//
// The settings pilot.languageServer.path (default "orvane-lsp", found on
// PATH) and pilot.languageServer.enable (default on) choose the program
// and whether it starts. An extension folder without its node_modules
// (the one the Debian package installs for the grammar) starts no server.
'use strict';
const vscode = require('vscode');

let client;
try {
  client = require('vscode-languageclient/node');
} catch {
  client = undefined;
}

// Starts the server; resolves to the client once it runs, or to undefined
// when it is off or cannot start (then a warning says why).
async function startLanguageServer(context) {
  const settings = vscode.workspace.getConfiguration('pilot');
  if (!client || !settings.get('languageServer.enable', true)) return undefined;
  const command = settings.get('languageServer.path', 'orvane-lsp');
  const languageClient = new client.LanguageClient(
    'pilot', 'PILOT lessons (orvane-lsp)',
    { command, args: [] },
    { documentSelector: [{ scheme: 'file', language: 'pilot' },
                         { scheme: 'untitled', language: 'pilot' }] });
  context.subscriptions.push({ dispose: () => languageClient.stop() });
  try {
    await languageClient.start();
    return languageClient;
  } catch (error) {
    vscode.window.showWarningMessage(
      `The language server for lessons did not start (${command}: ${error.message}). ` +
      'Install the orvane package, or set pilot.languageServer.path.');
    return undefined;
  }
}

module.exports = { startLanguageServer };
