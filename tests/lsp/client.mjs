// client.mjs - a client of orvane-lsp for the tests: starts the server,
// speaks JSON-RPC with it through vscode-languageserver-protocol, as an
// editor's client does, and collects the diagnostics it publishes.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import protocol from 'vscode-languageserver-protocol/node.js';

const { createProtocolConnection, StreamMessageReader, StreamMessageWriter } = protocol;

// Every server started, so that a test that fails or runs out of time
// leaves none running behind it (killAll, from each file's after hook).
const started = new Set();

export function spawnServer(server) {
  const child = spawn(server, [], { stdio: ['pipe', 'pipe', 'pipe'] });
  started.add(child);
  child.on('exit', () => started.delete(child));
  return child;
}

export function killAll() {
  for (const child of started) child.kill('SIGKILL');
}

export class Client {
  constructor(server) {
    this.process = spawnServer(server);
    this.stderr = '';
    this.process.stderr.on('data', (chunk) => { this.stderr += chunk; });
    this.exited = once(this.process, 'exit');
    this.connection = createProtocolConnection(
      new StreamMessageReader(this.process.stdout), new StreamMessageWriter(this.process.stdin));
    this.published = [];
    this.waiting = [];
    this.connection.onNotification('textDocument/publishDiagnostics', (params) => {
      this.published.push(params);
      this.waiting = this.waiting.filter((w) => !w(params));
    });
    this.connection.listen();
  }

  async initialize() {
    const result = await this.connection.sendRequest('initialize',
      { processId: process.pid, rootUri: null, capabilities: {} });
    await this.connection.sendNotification('initialized', {});
    return result;
  }

  request(method, params) { return this.connection.sendRequest(method, params); }
  notify(method, params) { return this.connection.sendNotification(method, params); }

  // The next diagnostics published for `uri` at `version`.
  diagnostics(uri, version) {
    const done = this.published.find((p) => p.uri === uri && p.version === version);
    if (done) return Promise.resolve(done.diagnostics);
    return new Promise((resolve) => {
      this.waiting.push((p) => {
        if (p.uri !== uri || p.version !== version) return false;
        resolve(p.diagnostics);
        return true;
      });
    });
  }

  async open(uri, text, version = 1) {
    await this.notify('textDocument/didOpen',
      { textDocument: { uri, languageId: 'pilot', version, text } });
    return this.diagnostics(uri, version);
  }

  async stop() {
    await this.request('shutdown', null);
    await this.notify('exit', null);
    const [status] = await this.exited;
    this.connection.dispose();
    return status;
  }
}

// The protocol's position of the `nth` (from 0) `needle` in `text`: JavaScript
// strings count UTF-16 units, as the protocol does.
export function positionOf(text, needle, nth = 0) {
  let at = -1;
  for (let i = 0; i <= nth; ++i) {
    at = text.indexOf(needle, at + 1);
    if (at < 0) throw new Error(`no ${needle} in the lesson`);
  }
  const before = text.slice(0, at).split('\n');
  return { line: before.length - 1, character: before[before.length - 1].length };
}

export function rangeOf(text, needle, nth = 0) {
  const start = positionOf(text, needle, nth);
  return { start, end: { line: start.line, character: start.character + needle.length } };
}

// The text with the edits (of one document) applied, the last first.
export function applyEdits(text, edits) {
  const lines = text.split('\n');
  const offset = (p) => lines.slice(0, p.line).reduce((n, l) => n + l.length + 1, 0) + p.character;
  const sorted = [...edits].sort((a, b) => offset(b.range.start) - offset(a.range.start));
  for (const edit of sorted) {
    text = text.slice(0, offset(edit.range.start)) + edit.newText + text.slice(offset(edit.range.end));
  }
  return text;
}
