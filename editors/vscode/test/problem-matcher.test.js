// problem-matcher.test.js - the $orvane problem matcher reads the lines of
// `orvane --check` ("FILE:LINE:COLUMN: error: MESSAGE [KIND]") the way VS
// Code applies it: its regular expression, and the groups it names.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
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

// VS Code takes the matcher's column as an index into the line's text, which
// counts UTF-16 code units: a tab and a letter of two UTF-8 bytes are one,
// an emoji (four bytes) two. The checker counts so by default.
const lessonLine = 'T:\t\u00c9l\u00e8ve \u{1F600} $NOM!';

function landsOnTheReference(output) {
  const found = read(output.split('\n')[0]);
  assert.notStrictEqual(found, null, output);
  assert.strictEqual(found.line, 1);
  assert.strictEqual(lessonLine.slice(found.column - 1, found.column - 1 + 5), '$NOM!', output);
}

test('the column of a line with a tab and non-ASCII text lands on its character', () => {
  landsOnTheReference('lesson.p:1:13: error: the reference `$NOM!` takes `!` into its name, ' +
                      'as a name runs to the next blank; write `$NOM !` (the run stops with ' +
                      'error 6 here) [reference-punctuation]');
});

// The checker itself, where it is built: ORVANE names it, or the build
// folder of the source tree holds it.
const orvane = process.env.ORVANE || path.join(__dirname, '..', '..', '..', 'build', 'orvane');

test('... as the checker writes it', { skip: !fs.existsSync(orvane) && `no ${orvane}` }, () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'orvane-matcher-'));
  const lesson = path.join(folder, 'lesson.p');
  fs.writeFileSync(lesson, lessonLine + '\n');
  let output = '';
  try {
    execFileSync(orvane, ['--check', lesson], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  } catch (failed) {
    output = failed.stdout;  // a finding makes the status 1
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
  landsOnTheReference(output);
});
