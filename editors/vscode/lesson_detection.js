// lesson_detection.js - whether a .p file holds a lesson, by what it holds
// (the rule of editors/detection/README.md, which Vim's ftdetect/pilot.vim
// follows too). `.p` is Pascal's and Progress's extension as well.
'use strict';

// A line of a lesson: a label line, a continuation line, or a command letter
// and a colon with at most a conditioner between them: Y or N and what
// follows it, or a comparison (it holds =, < or >; no quotes or semicolons,
// which Progress statements such as REPEAT: and MESSAGE "x:" have).
const statement = /^[ \t]*(?:\*[^ \t]|:|[ACDEGJMNRSTUXY][ \t]*(?:[YN][^:]*|[^:;"']*[<>=][^:;"']*)?:)/i;
const scriptLine = /^#!.*\borvane\b/;
const blank = /^[ \t]*$/;

// The file's lines as an editor shows them: without their line ends, and
// only as many as the rule can look at.
function linesOf(text) {
  return text.split('\n', 400).map((line) => line.replace(/\r$/, ''));
}

// True when the text reads as a lesson: a first line "#!...orvane", or at
// least half of the first twenty lines that are not blank reading as
// statements. Empty text is no lesson (nothing says so yet).
function readsAsLesson(text) {
  const lines = linesOf(text);
  if (scriptLine.test(lines[0])) return true;
  const filled = lines.filter((line) => !blank.test(line)).slice(0, 20);
  const statements = filled.filter((line) => statement.test(line)).length;
  return filled.length > 0 && statements * 2 >= filled.length;
}

module.exports = { readsAsLesson };
