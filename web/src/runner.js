// runner.js - one run of a lesson at a time, in its own worker.
//
// Start puts the lesson into a new worker and connects it to the run pane's
// view (conversation.js);
// Stop ends that worker, which ends the run wherever it is, in a loop that
// never asks for an answer too. Messages from a worker that has been
// stopped are ignored.
import { lessonWorkerUrl } from "./worker_url.js";

const encoder = new TextEncoder();
const kInputEnded = 13;  // the fatal error "Input has ended"


// What the end of a run says in the status line.
export function describeEnd(status) {
  if (status === 0) return "The lesson has ended.";
  return `The lesson was stopped by fatal error ${status}.`;
}

// The end of a run in plain words, for whoever takes the lesson; fatal is
// {line, message} of the error that stopped it, or null.
export function explainEnd(status, fatal) {
  if (status === 0) return "The lesson has ended.";
  if (status === kInputEnded) {
    return "This lesson stopped because its input was ended before it had all its answers.";
  }
  const what = fatal ? `${fatal.message} (line ${fatal.line})` : `error ${status}`;
  return `This lesson stopped because of a mistake in it: ${what}. ` +
         "Tell the person who gave it to you.";
}

export class LessonRunner {
  // view: the run pane (conversation.js); events: { started(),
  // ended({status, milliseconds, fatal, waits}: the worker's "ended"
  // message), stopped(), crashed(message) }
  constructor(view, events) {
    this.view = view;
    this.events = events;
    this.worker = null;
    this.waiting = false;       // the run waits for the learner's line
  }

  get running() {
    return this.worker !== null;
  }

  // options: { seed: integer or null, echo, trace: booleans,
  //            answers: null or lines }
  start(lesson, options) {
    this.stop({ quiet: true });
    const worker = new Worker(lessonWorkerUrl());
    this.worker = worker;
    worker.onmessage = ({ data }) => {
      if (this.worker === worker) this.received(data);
    };
    worker.onerror = (event) => {
      if (this.worker !== worker) return;
      event.preventDefault();
      this.finish();
      this.events.crashed(event.message || "the interpreter could not start");
    };
    this.view.accept();
    worker.postMessage({ type: "run", lesson, seed: options.seed,
                         echo: options.echo, trace: options.trace,
                         answers: options.answers });
    this.events.started();
  }

  stop({ quiet = false } = {}) {
    if (!this.worker) return;
    this.finish();
    if (!quiet) this.events.stopped();
  }

  finish() {
    this.waiting = false;
    this.worker.terminate();
    this.worker = null;
    this.view.close();
  }

  // From the view: a line the learner sent, or the end of the input.
  line(text) {
    if (!this.worker) return;
    this.waiting = false;
    const bytes = encoder.encode(text);
    this.worker.postMessage({ type: "line", bytes }, [bytes.buffer]);
  }

  endOfInput() {
    if (this.worker) this.worker.postMessage({ type: "end-of-input" });
  }

  received(message) {
    switch (message.type) {
      case "output":
      case "trace": {
        const worker = this.worker;
        const show = message.type === "trace" ? "showTrace" : "show";
        this.view[show](message.bytes, (length) => {
          if (this.worker === worker) {
            worker.postMessage({ type: "drained", bytes: length });
          }
        });
        break;
      }
      case "waiting":
        this.waiting = true;
        break;
      case "ended":
        this.finish();
        this.events.ended(message);
        break;
      case "crashed":
        this.finish();
        this.events.crashed(message.message);
        break;
    }
  }
}
