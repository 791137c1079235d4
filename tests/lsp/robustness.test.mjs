// robustness.test.mjs - what a client should not send, or sends too much
// of, and a client that goes away: orvane-lsp answers with the protocol's
// errors, or ignores what it cannot place, and never crashes or hangs.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { once } from 'node:events';
import protocol from 'vscode-languageserver-protocol/node.js';
import { Client, killAll, spawnServer } from './client.mjs';

const { StreamMessageReader } = protocol;
const server = process.env.ORVANE_LSP;

// A server fed raw bytes, whose messages are read by the protocol's reader.
class RawClient {
  constructor() {
    this.process = spawnServer(server);
    this.exited = once(this.process, 'exit');
    // Writes to a server that has ended fail; the tests look at its status.
    this.process.stdin.on('error', () => {});
    this.stderr = '';
    this.process.stderr.on('data', (chunk) => { this.stderr += chunk; });
    this.messages = [];
    this.waiting = [];
    new StreamMessageReader(this.process.stdout).listen((message) => {
      this.messages.push(message);
      this.waiting = this.waiting.filter((w) => !w());
    });
  }

  raw(bytes) { this.process.stdin.write(bytes); }
  send(message) {
    const body = Buffer.from(typeof message === 'string' ? message : JSON.stringify(message));
    this.raw(Buffer.concat([Buffer.from(`Content-Length: ${body.length}\r\n\r\n`), body]));
  }

  // The first message received that `matches`.
  receive(matches) {
    return new Promise((resolve) => {
      const look = () => {
        const found = this.messages.find(matches);
        if (found) resolve(found);
        return Boolean(found);
      };
      if (!look()) this.waiting.push(look);
    });
  }
  answer(id) { return this.receive((m) => m.id === id && ('result' in m || 'error' in m)); }
}

after(killAll);

const initialize = { jsonrpc: '2.0', id: 1, method: 'initialize', params: { capabilities: {} } };
const uri = 'file:///robust.p';

test('malformed messages get protocol errors and the server goes on', { timeout: 30000 }, async () => {
  const peer = new RawClient();
  peer.send({ jsonrpc: '2.0', id: 0, method: 'textDocument/hover', params: {} });
  assert.equal((await peer.answer(0)).error.code, -32002);  // not initialized yet
  peer.send(initialize);
  await peer.answer(1);
  peer.send({ jsonrpc: '2.0', method: 'initialized', params: {} });
  peer.send('{"jsonrpc": "2.0", "id": 2, "method": ');
  const parse = await peer.receive((m) => m.error && m.error.code === -32700);
  assert.equal(parse.id, null);
  peer.send('[1, 2, 3]');
  await peer.receive((m) => m.error && m.error.code === -32600 && m.id === null);
  peer.send({ jsonrpc: '2.0', id: { not: 'an id' }, method: 'shutdown' });
  peer.send({ jsonrpc: '2.0', id: 3, method: 'textDocument/formatting', params: {} });
  assert.equal((await peer.answer(3)).error.code, -32601);
  // Headers that are no frame: dropped up to their blank line.
  peer.raw('Content-Type: text/plain\r\n\r\n');
  peer.raw('Content-Length: many\r\n\r\n');
  peer.raw('Content-Length: 99999999999999999999999\r\n\r\n');
  peer.send({ jsonrpc: '2.0', method: 'textDocument/didOpen',
    params: { textDocument: { uri, languageId: 'pilot', version: 1, text: 'T:Hello\nJ:*THERE\n*THERE\n' } } });
  await peer.receive((m) => m.method === 'textDocument/publishDiagnostics' && m.params.version === 1);
  // Params of the wrong form; a position far outside the text; a document
  // never opened.
  peer.send({ jsonrpc: '2.0', id: 4, method: 'textDocument/hover', params: { textDocument: { uri } } });
  assert.equal((await peer.answer(4)).error.code, -32602);
  peer.send({ jsonrpc: '2.0', id: 5, method: 'textDocument/definition',
    params: { textDocument: { uri }, position: { line: -1, character: 'x' } } });
  assert.equal((await peer.answer(5)).error.code, -32602);
  peer.send({ jsonrpc: '2.0', id: 6, method: 'textDocument/definition',
    params: { textDocument: { uri }, position: { line: 4000000000, character: 4000000000 } } });
  assert.equal((await peer.answer(6)).result, null);
  peer.send({ jsonrpc: '2.0', id: 7, method: 'textDocument/references',
    params: { textDocument: { uri: 'file:///never-opened.p' }, position: { line: 0, character: 0 } } });
  assert.equal((await peer.answer(7)).result, null);
  // A change whose range lies past the end of the text lands at the end.
  peer.send({ jsonrpc: '2.0', method: 'textDocument/didChange', params: {
    textDocument: { uri, version: 2 },
    contentChanges: [{ range: { start: { line: 900, character: 5 }, end: { line: 901, character: 0 } },
      text: 'J:*NOWHERE\n' }] } });
  const changed = await peer.receive((m) => m.method === 'textDocument/publishDiagnostics' &&
    m.params.version === 2);
  assert.deepEqual(changed.params.diagnostics.map((d) => [d.code, d.range.start.line]),
    [['unknown-label', 3]]);
  // Arrays and objects nested far deeper than any message of the protocol,
  // as a request and as a notification, a bracket inside a string aside.
  // Such a message is not read, so its id is not known: the parse error
  // answers with none.
  const deep = (n) => '['.repeat(n) + ']'.repeat(n);
  const parseErrors = () => peer.messages.filter((m) => m.error && m.error.code === -32700).length;
  const before = parseErrors();
  peer.send(`{"jsonrpc": "2.0", "id": 10, "method": "textDocument/hover", "params": ${deep(150000)}}`);
  peer.send(`{"jsonrpc": "2.0", "method": "textDocument/didOpen", "params": ${deep(150000)}}`);
  await peer.receive(() => parseErrors() === before + 2);
  peer.send({ jsonrpc: '2.0', id: 11, method: 'textDocument/hover',
    params: { textDocument: { uri }, position: { line: 0, character: 0 }, x: '['.repeat(1000) } });
  assert.ok('result' in (await peer.answer(11)));
  // One label defined many times over: the outline comes back at once.
  peer.send({ jsonrpc: '2.0', method: 'textDocument/didOpen', params: { textDocument: {
    uri: 'file:///again.p', languageId: 'pilot', version: 1, text: '*A\n'.repeat(100000) + 'U:*A\n' } } });
  peer.send({ jsonrpc: '2.0', id: 12, method: 'textDocument/documentSymbol',
    params: { textDocument: { uri: 'file:///again.p' } } });
  const outline = (await peer.answer(12)).result;
  assert.equal(outline.length, 100000);
  assert.equal(outline[0].kind, 12);  // called by U: a subroutine
  // A notification of the wrong form is dropped; the server still answers.
  peer.send({ jsonrpc: '2.0', method: 'textDocument/didChange', params: { contentChanges: 5 } });
  peer.send({ jsonrpc: '2.0', id: 8, method: 'shutdown' });
  assert.equal((await peer.answer(8)).result, null);
  peer.send({ jsonrpc: '2.0', id: 9, method: 'textDocument/hover', params: {} });
  assert.equal((await peer.answer(9)).error.code, -32600);  // after shutdown
  peer.send({ jsonrpc: '2.0', method: 'exit' });
  const [status] = await peer.exited;
  assert.equal(status, 0);
  assert.match(peer.stderr, /dropped a header without one Content-Length/);
  assert.match(peer.stderr, /dropped a message of 99999999999999999999999|dropped a header/);
});

test('a client that goes away ends the server', { timeout: 30000 }, async () => {
  // Standard input ends in the middle of a message.
  const halfway = new RawClient();
  halfway.send(initialize);
  await halfway.answer(1);
  halfway.raw('Content-Length: 500\r\n\r\n{"jsonrpc": "2.0", ');
  halfway.process.stdin.end();
  const [status, signal] = await halfway.exited;
  assert.deepEqual([status, signal], [1, null]);
  // Nobody reads what it writes any more: it ends on the failed write,
  // without a signal.
  const deaf = new RawClient();
  deaf.send(initialize);
  await deaf.answer(1);
  deaf.process.stdout.destroy();
  deaf.send({ jsonrpc: '2.0', method: 'initialized', params: {} });
  for (let i = 0; i < 50; ++i) {
    deaf.send({ jsonrpc: '2.0', method: 'textDocument/didOpen', params: { textDocument: {
      uri: `file:///gone${i}.p`, languageId: 'pilot', version: 1, text: 'J:*NOWHERE\n'.repeat(2000) } } });
  }
  const [deafStatus, deafSignal] = await deaf.exited;
  assert.deepEqual([deafStatus, deafSignal], [1, null]);
});

// A lesson of 20 MB (or of ORVANE_LSP_HUGE_MB, which the sanitizers'
// build of the suite makes smaller): a few hundred thousand statements of
// every kind.
const hugeMegabytes = Number(process.env.ORVANE_LSP_HUGE_MB || 20);
function hugeLesson() {
  const block = [
    '*STEP', 'T:Été 😀 — step #N of the lesson, $NAME .', 'A:$NAME', 'M:yes y',
    'TY:Good.', 'C:#N=#N+1', 'J(#N<3):*STEP', 'U:*SUB', 'R: a remark to fill the line up a little',
  ].join('\n') + '\n';
  const parts = ['C:#N=0\n'];
  let size = 0;
  for (let i = 0; size < hugeMegabytes * 1024 * 1024; ++i) {
    const part = block.replace(/STEP/g, `STEP${i}`);
    parts.push(part);
    size += Buffer.byteLength(part);
  }
  parts.push('*SUB\nE:\n');
  return parts.join('');
}

test(`a lesson of ${hugeMegabytes} MB is checked and navigated`, { timeout: 300000 }, async () => {
  const client = new Client(server);
  await client.initialize();
  const text = hugeLesson();
  assert.ok(Buffer.byteLength(text) >= hugeMegabytes * 1024 * 1024);
  const diagnostics = await client.open(uri, text);
  assert.ok(Array.isArray(diagnostics));
  const lines = text.split('\n');
  const last = lines.length - 3;  // *SUB
  assert.equal(lines[last], '*SUB');
  const uses = await client.request('textDocument/references',
    { textDocument: { uri }, position: { line: last, character: 2 }, context: { includeDeclaration: false } });
  assert.equal(uses.length, (lines.length - 4) / 9);
  await client.notify('textDocument/didChange', { textDocument: { uri, version: 2 }, contentChanges: [
    { range: { start: { line: last, character: 1 }, end: { line: last, character: 4 } }, text: 'SUBROUTINE' }] });
  const after = await client.diagnostics(uri, 2);
  assert.ok(after.some((d) => d.code === 'unknown-label'));
  assert.equal(await client.stop(), 0);
});
