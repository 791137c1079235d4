// problem-matcher.test.js - the $orvane problem matcher reads the lines of
// `orvane --check` ("FILE:LINE:COLUMN: error: MESSAGE [KIND]") the way VS
// Code applies it: its regular expression, and the groups it names.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const manifest = require('../package.json');

const matcher = manifest.contributes.problemMatchers.find((m) => m.name === 'orvane');
const pattern = matcher.pattern;
const regexp = new RegExp(pattern.regexp);

function read(line) {
  const groups = regexp.exec(line);
  if (groups === null) return null;
  return {
    file: groups[pattern.file],
    line: Number(groups[pattern.line]),
    column: Number(groups[pattern.column]),
    severity: groups[pattern.severity],
    message: groups[pattern.message],
    code: groups[pattern.code],
  };
}

const cases = [
  {
    line: "lesson.p:12:5: error: jump to `FINSH', which the lesson does not define; did you mean `FINISH'? [unknown-label]",
    want: { file: 'lesson.p', line: 12, column: 5, severity: 'error',
            message: "jump to `FINSH', which the lesson does not define; did you mean `FINISH'?",
            code: 'unknown-label' },
  },
  {
    // A message that holds colons and brackets of its own.
    line: 'lessons/quiz.p:3:130: warning: the run cuts this line at column 129: the rest runs as an S statement: `Sometimes [x]` [long-line]',
    want: { file: 'lessons/quiz.p', line: 3, column: 130, severity: 'warning',
            message: 'the run cuts this line at column 129: the rest runs as an S statement: `Sometimes [x]`',
            code: 'long-line' },
  },
  {
    line: '/home/ada/my lessons/a:b.p:1:1: error: unknown command `Q:x` [unknown-command]',
    want: { file: '/home/ada/my lessons/a:b.p', line: 1, column: 1, severity: 'error',
            message: 'unknown command `Q:x`', code: 'unknown-command' },
  },
];

test('reads each part of a finding', () => {
  for (const { line, want } of cases) {
    assert.deepStrictEqual(read(line), want, line);
  }
});

test('leaves other lines alone', () => {
  for (const line of ['', 'orvane 1.01', 'lesson.p: cannot open', 'lesson.p:12: note: x [y]',
                      'orvane(4): Fatal Error - Unknown variable `$NAM\'']) {
    assert.strictEqual(read(line), null, line);
  }
});
