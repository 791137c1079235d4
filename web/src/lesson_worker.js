// lesson_worker.js - the WebAssembly interpreter in a worker of the page.
//
// One worker either runs one lesson (and is ended by the page when the
// learner presses Stop, whatever the lesson is doing) or checks lessons as
// the author types. It loads the module built from the interpreter's own
// sources (orvane.js, orvane.wasm) and puts the lesson into the module's
// in-memory file system, where the run reads it as it reads any file.
//
// Messages from the page:
//   {type: "run", lesson, seed, echo, trace, answers}  answers: null, or the lines
//                                  of scripted answers, after which the
//                                  input ends
//   {type: "line", bytes}          a line the learner typed, line end included
//   {type: "end-of-input"}         the learner ended the input (Ctrl-D in the answer field)
//   {type: "drained", bytes}       the transcript has shown this many more bytes
//   {type: "check", id, lesson}
// Messages to the page:
//   {type: "output", bytes}        bytes for the transcript
//   {type: "trace", bytes}         the run's trace, for the transcript too
//   {type: "waiting"}              the run waits for a line
//   {type: "ended", status, milliseconds, fatal, waits}  status: 0, or the
//                                  number of the fatal error, then described
//                                  in fatal: {line, message}; how long the
//                                  run took; how often it waited for the
//                                  transcript to catch up
//   {type: "crashed", message}     the module itself failed
//   {type: "read", id, findings, colours}  what the checker found, and the
//                                  editor's colours (src/web/lesson_colours.h)

/* global createOrvane */
importScripts("orvane.js");

// Relative to the file system's working folder, "/": reports and the
// trace name the lesson "lesson.p".
const kLessonPath = "lesson.p";
// Output in flight to the transcript: the run waits above the first mark
// until the transcript is back under the second.
const kBehindBytes = 64 << 10;
const kCaughtUpBytes = 16 << 10;

const encoder = new TextEncoder();

const input = {
  lines: [],          // Uint8Array, or null for the end of input
  wake: null,         // resolves a waitForLine that found nothing queued
  taken: null,        // the line handed over by waitForLine
  fatal: null,        // the fatal error that stopped the run
};
const transcript = { sent: 0, drained: 0, wake: null, waits: 0 };

function nextLine() {
  const line = input.lines.shift();
  if (line === null) return -1;
  input.taken = line;
  return line.length;
}

// The functions the module calls (src/web/page_bridge.cpp).
const page = {
  write(bytes) {
    transcript.sent += bytes.length;
    postMessage({ type: "output", bytes }, [bytes.buffer]);
    return transcript.sent - transcript.drained > kBehindBytes;
  },
  writeTrace(bytes) {
    transcript.sent += bytes.length;
    postMessage({ type: "trace", bytes }, [bytes.buffer]);
  },
  waitForTranscript() {
    transcript.waits += 1;
    return new Promise((resolve) => {
      transcript.wake = resolve;
      settleTranscript();
    });
  },
  waitForLine() {
    if (input.lines.length > 0) return Promise.resolve(nextLine());
    postMessage({ type: "waiting" });
    return new Promise((resolve) => {
      input.wake = () => resolve(nextLine());
    });
  },
  takeLine() {
    const line = input.taken;
    input.taken = null;
    return line;
  },
  fatalError(line, message) {
    input.fatal = { line, message };
  },
  finding: null,      // these two are set while a lesson is read
  colour: null,
};

function settleTranscript() {
  if (transcript.wake && transcript.sent - transcript.drained <= kCaughtUpBytes) {
    const wake = transcript.wake;
    transcript.wake = null;
    wake();
  }
}

function queueLine(bytes) {
  input.lines.push(bytes);
  if (input.wake) {
    const wake = input.wake;
    input.wake = null;
    wake();
  }
}

const moduleReady = createOrvane({
  orvanePage: page,
  print: () => {},
  printErr: () => {},
});

// Bits of orvane_run's choices (src/web/web_entry.cpp).
const kHasSeed = 1;
const kEchoAnswers = 2;
const kTrace = 4;
const kScriptedAnswers = 8;

async function run({ lesson, seed, echo, trace, answers }) {
  const orvane = await moduleReady;
  orvane.FS.writeFile(kLessonPath, encoder.encode(lesson));
  if (answers) {
    for (const answer of answers) queueLine(encoder.encode(answer + "\n"));
    input.lines.push(null);
  }
  const hasSeed = Number.isInteger(seed);
  const choices = (hasSeed ? kHasSeed : 0) | (echo ? kEchoAnswers : 0) |
                  (trace ? kTrace : 0) | (answers ? kScriptedAnswers : 0);
  const start = performance.now();
  const status = await orvane.ccall(
    "orvane_run", "number", ["string", "number", "number"],
    [kLessonPath, choices, hasSeed ? seed >>> 0 : 0], { async: true });
  postMessage({ type: "ended", status, milliseconds: performance.now() - start,
                fatal: input.fatal, waits: transcript.waits });
}

async function check({ id, lesson }) {
  const orvane = await moduleReady;
  orvane.FS.writeFile(kLessonPath, encoder.encode(lesson));
  const findings = [];
  const colours = [];
  page.finding = (finding) => findings.push(finding);
  page.colour = (line, column, length, colour) => {
    colours.push({ line, column, length, colour });
  };
  orvane.ccall("orvane_check", "number", ["string"], [kLessonPath]);
  orvane.ccall("orvane_colour", "number", ["string"], [kLessonPath]);
  page.finding = null;
  page.colour = null;
  postMessage({ type: "read", id, findings, colours });
}

function report(error) {
  postMessage({ type: "crashed", message: String(error && error.message || error) });
}

onmessage = ({ data }) => {
  switch (data.type) {
    case "run":
      run(data).catch(report);
      break;
    case "check":
      check(data).catch(report);
      break;
    case "line":
      queueLine(data.bytes);
      break;
    case "end-of-input":
      queueLine(null);
      break;
    case "drained":
      transcript.drained += data.bytes;
      settleTranscript();
      break;
  }
};
