// lesson_detection.test.js - the extension takes for lessons the .p files
// of editors/detection/cases.json that are lessons, and no others, as Vim
// does; and a few ways of writing the same file.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { readsAsLesson } = require('../lesson_detection');
const cases = require('../../detection/cases.json');

test('the shared cases', () => {
  for (const { name, lines, lesson } of cases) {
    assert.strictEqual(readsAsLesson(lines.join('\n')), lesson, name);
  }
});

test('line ends and a last line without one', () => {
  const lines = ['T:What is your name?', 'A $NAME', 'A:$NAME', 'REPEAT:'];
  for (const text of [lines.join('\n'), lines.join('\r\n'), lines.join('\r\n') + '\r\n']) {
    assert.strictEqual(readsAsLesson(text), true, JSON.stringify(text));
  }
});

test('only the first twenty lines that are not blank count', () => {
  const pascal = Array(20).fill('writeln(x);');
  assert.strictEqual(readsAsLesson([...pascal, ...Array(30).fill('T:hello')].join('\n')), false);
  assert.strictEqual(readsAsLesson([...Array(40).fill(''), 'T:a', 'T:b'].join('\n')), true);
});

test('text of blanks and line ends says nothing', () => {
  for (const text of ['', '\n', '  \t\r\n\n']) {
    assert.strictEqual(readsAsLesson(text), false, JSON.stringify(text));
  }
});
