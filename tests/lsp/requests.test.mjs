// requests.test.mjs - every request orvane-lsp answers, on the fixture
// lessons, through a real JSON-RPC client: diagnostics as a lesson is
// opened and edited, definitions, references, highlights, renaming,
// completion, hover, the outline and quick fixes.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { Client, applyEdits, killAll, positionOf, rangeOf } from './client.mjs';

const server = process.env.ORVANE_LSP;
after(killAll);
const fixture = (name) => readFileSync(new URL(`fixtures/${name}`, import.meta.url), 'utf8');
const lesson = fixture('lesson.p');
const mistakes = fixture('mistakes.p');
const lessonUri = 'file:///fixtures/lesson.p';
const mistakesUri = 'file:///fixtures/mistakes.p';

async function started() {
  const client = new Client(server);
  await client.initialize();
  return client;
}

// The position inside the `nth` `needle`, one unit after its start.
function inside(text, needle, nth = 0) {
  const p = positionOf(text, needle, nth);
  return { line: p.line, character: p.character + 1 };
}

test('initialize names every feature and incremental sync', { timeout: 30000 }, async () => {
  const client = new Client(server);
  const { capabilities, serverInfo } = await client.initialize();
  assert.equal(serverInfo.name, 'orvane-lsp');
  assert.equal(capabilities.textDocumentSync.change, 2);
  for (const feature of ['definitionProvider', 'referencesProvider', 'documentHighlightProvider',
    'renameProvider', 'documentSymbolProvider', 'completionProvider', 'hoverProvider',
    'codeActionProvider']) {
    assert.ok(capabilities[feature], feature);
  }
  assert.equal(capabilities.documentFormattingProvider, undefined);
  assert.equal(await client.stop(), 0);
});

test('diagnostics carry ranges in UTF-16 units, severities, kinds and related places', { timeout: 30000 }, async () => {
  const client = await started();
  assert.deepEqual(await client.open(lessonUri, lesson), []);
  const found = await client.open(mistakesUri, mistakes);
  const byKind = Object.fromEntries(found.map((d) => [d.code, d]));
  assert.deepEqual(Object.keys(byKind).sort(),
    ['duplicate-label', 'reference-punctuation', 'unknown-label']);
  // After an emoji (two units, four bytes) and a letter of two bytes.
  assert.deepEqual(byKind['reference-punctuation'].range, rangeOf(mistakes, '#SECRET.'));
  assert.equal(byKind['reference-punctuation'].severity, 1);
  assert.equal(byKind['reference-punctuation'].source, 'orvane');
  assert.deepEqual(byKind['unknown-label'].range, rangeOf(mistakes, '*FINSH'));
  assert.equal(byKind['duplicate-label'].severity, 2);
  // The label that was meant, and the first definition of the one
  // defined twice.
  const firstFinish = rangeOf(mistakes, 'FINISH');
  assert.deepEqual(byKind['unknown-label'].relatedInformation[0].location,
    { uri: mistakesUri, range: firstFinish });
  assert.deepEqual(byKind['duplicate-label'].relatedInformation[0].location.range, firstFinish);
  assert.equal(await client.stop(), 0);
});

test('diagnostics follow incremental and whole changes', { timeout: 30000 }, async () => {
  const client = await started();
  await client.open(mistakesUri, mistakes);
  // The misspelt label mended by a change of one range.
  await client.notify('textDocument/didChange', {
    textDocument: { uri: mistakesUri, version: 2 },
    contentChanges: [{ range: rangeOf(mistakes, 'FINSH'), text: 'FINISH' }],
  });
  const mended = await client.diagnostics(mistakesUri, 2);
  assert.ok(!mended.some((d) => d.code === 'unknown-label'), JSON.stringify(mended));
  assert.ok(mended.some((d) => d.code === 'reference-punctuation'));
  // Two changes in one notification, the second in the text the first left.
  await client.notify('textDocument/didChange', {
    textDocument: { uri: mistakesUri, version: 3 },
    contentChanges: [
      { range: rangeOf(mistakes, '#SECRET.'), text: '#SECRET .' },
      { range: { start: { line: 0, character: 0 }, end: { line: 0, character: 0 } }, text: 'J:*NOWHERE\n' },
    ],
  });
  const shifted = await client.diagnostics(mistakesUri, 3);
  assert.ok(!shifted.some((d) => d.code === 'reference-punctuation'), JSON.stringify(shifted));
  assert.deepEqual(shifted.find((d) => d.code === 'unknown-label').range.start, { line: 0, character: 2 });
  await client.notify('textDocument/didChange', {
    textDocument: { uri: mistakesUri, version: 4 }, contentChanges: [{ text: 'T:fine\n' }],
  });
  assert.deepEqual(await client.diagnostics(mistakesUri, 4), []);
  await client.notify('textDocument/didClose', { textDocument: { uri: mistakesUri } });
  assert.equal(await client.stop(), 0);
});

test('definition goes from J, U and statements run by X to the label', { timeout: 30000 }, async () => {
  const client = await started();
  await client.open(lessonUri, lesson);
  const definition = (position) => client.request('textDocument/definition',
    { textDocument: { uri: lessonUri }, position });
  const ask = { uri: lessonUri, range: rangeOf(lesson, 'ASK') };
  assert.deepEqual(await definition(inside(lesson, '*ASK', 1)), ask);
  const score = { uri: lessonUri, range: rangeOf(lesson, 'SCORE', 1) };
  assert.deepEqual(await definition(inside(lesson, 'SCORE')), score);
  // X's own text, and a statement that a variable holds for X.
  assert.deepEqual(await definition(inside(lesson, 'SCORE', 2)), score);
  assert.deepEqual(await definition(inside(lesson, 'FINISH')),
    { uri: lessonUri, range: rangeOf(lesson, 'FINISH', 1) });
  // A variable: the statements that set it.
  const tries = await definition(inside(lesson, '#TRIES<3'));
  assert.deepEqual(tries.map((l) => l.range.start.line).sort((a, b) => a - b),
    [positionOf(lesson, 'C:#TRIES=0').line, positionOf(lesson, 'CY:#TRIES').line,
      positionOf(lesson, 'CN:#TRIES').line]);
  // Nothing under the cursor, or no text there at all.
  assert.equal(await definition({ line: 0, character: 3 }), null);
  assert.equal(await definition({ line: 9999, character: 0 }), null);
  // A column past the end of its line is the line's end, as the protocol
  // has it: there, right after the name of A:$NAME.
  assert.deepEqual(await definition({ line: 2, character: 9999 }), await definition({ line: 2, character: 7 }));
  assert.equal((await definition({ line: 2, character: 9999 }))[0].range.start.line, 2);
  assert.equal(await client.stop(), 0);
});

test('references and highlights find every use of a label or a variable', { timeout: 30000 }, async () => {
  const client = await started();
  await client.open(lessonUri, lesson);
  const at = inside(lesson, 'SCORE');
  const all = await client.request('textDocument/references',
    { textDocument: { uri: lessonUri }, position: at, context: { includeDeclaration: true } });
  assert.deepEqual(all.map((l) => l.range),
    [rangeOf(lesson, 'SCORE', 0), rangeOf(lesson, 'SCORE', 1), rangeOf(lesson, 'SCORE', 2)]);
  const uses = await client.request('textDocument/references',
    { textDocument: { uri: lessonUri }, position: at, context: { includeDeclaration: false } });
  assert.deepEqual(uses.map((l) => l.range), [rangeOf(lesson, 'SCORE', 0), rangeOf(lesson, 'SCORE', 2)]);
  // $NAME: set by the A, read after letters beyond ASCII and an emoji.
  const highlights = await client.request('textDocument/documentHighlight',
    { textDocument: { uri: lessonUri }, position: inside(lesson, '$NAME', 2) });
  assert.deepEqual(highlights, [
    { range: rangeOf(lesson, '$NAME', 0), kind: 3 },
    { range: rangeOf(lesson, '$NAME', 1), kind: 2 },
    { range: rangeOf(lesson, '$NAME', 2), kind: 2 },
    { range: rangeOf(lesson, '$NAME', 3), kind: 2 },
  ]);
  assert.equal(await client.stop(), 0);
});

test('rename changes a label everywhere, and refuses a name that is taken', { timeout: 30000 }, async () => {
  const client = await started();
  await client.open(lessonUri, lesson);
  const at = inside(lesson, 'FINISH', 1);
  const prepared = await client.request('textDocument/prepareRename',
    { textDocument: { uri: lessonUri }, position: at });
  assert.deepEqual(prepared, { range: rangeOf(lesson, 'FINISH', 1), placeholder: 'FINISH' });
  assert.equal(await client.request('textDocument/prepareRename',
    { textDocument: { uri: lessonUri }, position: { line: 0, character: 0 } }), null);
  const edit = await client.request('textDocument/rename',
    { textDocument: { uri: lessonUri }, position: at, newName: 'Farewell' });
  const renamed = applyEdits(lesson, edit.changes[lessonUri]);
  assert.match(renamed, /C:\$NEXT=J:\*Farewell\n/);
  assert.match(renamed, /\n\*Farewell\n/);
  assert.ok(!renamed.includes('FINISH'));
  // The renamed lesson checks as clean as before.
  await client.notify('textDocument/didChange',
    { textDocument: { uri: lessonUri, version: 2 }, contentChanges: [{ text: renamed }] });
  assert.deepEqual(await client.diagnostics(lessonUri, 2), []);
  await assert.rejects(client.request('textDocument/rename',
    { textDocument: { uri: lessonUri }, position: inside(renamed, 'ASK'), newName: 'score' }),
  (error) => error.code === -32803 && /SCORE/.test(error.message));
  await assert.rejects(client.request('textDocument/rename',
    { textDocument: { uri: lessonUri }, position: inside(renamed, 'ASK'), newName: ' spaced' }),
  (error) => error.code === -32803);
  assert.equal(await client.stop(), 0);
});

test('completion offers labels, variables and command letters', { timeout: 30000 }, async () => {
  const client = await started();
  const text = `${lesson}J:*\nT:#\nT:You are $\n\n*NEW\nJ:*LATER\n*\n`;
  await client.open(lessonUri, text);
  const complete = async (line, character) => (await client.request('textDocument/completion',
    { textDocument: { uri: lessonUri }, position: { line, character } })).items;
  const last = positionOf(text, 'J:*\n').line;
  const labels = await complete(last, 3);
  assert.deepEqual(labels.map((i) => i.label), ['ASK', 'SCORE', 'FINISH', 'NEW']);
  assert.deepEqual(labels[0].textEdit,
    { range: { start: { line: last, character: 2 }, end: { line: last, character: 3 } }, newText: '*ASK' });
  const numbers = (await complete(last + 1, 3)).map((i) => i.label);
  assert.deepEqual(numbers.sort(), ['#MATCHED', '#TRIES', '#WHICH']);
  const strings = (await complete(last + 2, 11)).map((i) => i.label);
  assert.deepEqual(strings.sort(), ['$ANSWER', '$NAME', '$NEXT']);
  const commands = await complete(last + 3, 0);
  assert.deepEqual(commands.map((i) => i.label), ['A', 'C', 'D', 'E', 'G', 'J', 'M', 'N', 'R', 'S', 'T', 'U', 'X', 'Y']);
  assert.equal(commands.find((i) => i.label === 'Y').detail, 'types the text when the last M matched');
  // After the * of a label line: the names J and U give that no label defines.
  const wanted = await complete(positionOf(text, '*\n', 1).line, 1);
  assert.deepEqual(wanted.map((i) => i.label), ['LATER']);
  assert.deepEqual(await complete(99999, 0), []);
  assert.equal(await client.stop(), 0);
});

test('hover tells what a statement does and what sets a name', { timeout: 30000 }, async () => {
  const client = await started();
  await client.open(lessonUri, lesson);
  const hover = async (position) => {
    const answer = await client.request('textDocument/hover', { textDocument: { uri: lessonUri }, position });
    return answer && answer.contents.value;
  };
  assert.equal(await hover(inside(lesson, 'TY:')), '**TY:** types the text when the last M matched.');
  assert.match(await hover(inside(lesson, 'J(#TRIES')), /jumps to the label, when `\(#TRIES<3\)` holds/);
  assert.match(await hover(positionOf(lesson, 'CN:')), /computes a value .*, when the last M did not match/);
  assert.equal(await hover(inside(lesson, '*ASK', 1)), 'Jumps to label `ASK`, on line 5.');
  assert.match(await hover(inside(lesson, 'SCORE', 1)), /Label `SCORE`: U calls it as a subroutine from lines 13 and 21/);
  assert.match(await hover(inside(lesson, '$NAME', 3)), /Variable `\$NAME`: set by A on line 3/);
  assert.equal(await hover({ line: 9999, character: 0 }), null);
  assert.equal(await client.stop(), 0);
});

test('the outline lists the labels', { timeout: 30000 }, async () => {
  const client = await started();
  await client.open(lessonUri, lesson);
  const symbols = await client.request('textDocument/documentSymbol', { textDocument: { uri: lessonUri } });
  assert.deepEqual(symbols.map((s) => [s.name, s.selectionRange.start.line]),
    [['ASK', 4], ['SCORE', 15], ['FINISH', 18]]);
  assert.equal(symbols[1].kind, 12);  // called by U: a subroutine
  assert.deepEqual(symbols[0].range.start, { line: 4, character: 0 });
  assert.equal(symbols[0].range.end.line, 14);
  assert.equal(await client.stop(), 0);
});

test('quick fixes are the checker\'s replacements, and applying them clears their findings', { timeout: 30000 }, async () => {
  const client = await started();
  await client.open(mistakesUri, mistakes);
  const actions = await client.request('textDocument/codeAction', {
    textDocument: { uri: mistakesUri },
    range: { start: { line: 0, character: 0 }, end: { line: 7, character: 0 } },
    context: { diagnostics: [] },
  });
  assert.deepEqual(actions.map((a) => a.diagnostics[0].code).sort(), ['reference-punctuation', 'unknown-label']);
  assert.ok(actions.every((a) => a.kind === 'quickfix'));
  const edits = actions.flatMap((a) => a.edit.changes[mistakesUri]);
  const fixed = applyEdits(mistakes, edits);
  assert.match(fixed, /T:😀 You said #SECRET \.\nJ:\*FINISH\n/);
  await client.notify('textDocument/didChange',
    { textDocument: { uri: mistakesUri, version: 2 }, contentChanges: [{ text: fixed }] });
  const left = await client.diagnostics(mistakesUri, 2);
  // The J now reaches the label, and the statement after it runs.
  assert.deepEqual(left.map((d) => d.code), ['duplicate-label']);
  // On a line without a fix: none.
  assert.deepEqual(await client.request('textDocument/codeAction', {
    textDocument: { uri: mistakesUri },
    range: { start: { line: 0, character: 0 }, end: { line: 0, character: 0 } }, context: { diagnostics: [] },
  }), []);
  assert.equal(await client.stop(), 0);
});
