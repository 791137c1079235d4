// checker.js - the lesson checker and the lesson colouring of the
// WebAssembly module, in a worker of its own that lives as long as the page,
// so that both go on while a lesson runs (or loops).
import { lessonWorkerUrl } from "./worker_url.js";

export class LessonChecker {
  constructor() {
    this.pending = new Map();   // id -> resolve
    this.nextId = 1;
    this.worker = null;
  }

  // What the module reads in the lesson text: {findings: [{line, column,
  // endColumn, severity, kind, message, fix: {column, endColumn, text} or
  // null}], colours: [{line, column, length, colour}]}, lines and columns
  // from 1, columns and lengths in bytes of UTF-8.
  check(lesson) {
    if (!this.worker) this.startWorker();
    const id = this.nextId++;
    return new Promise((resolve) => {
      this.pending.set(id, resolve);
      this.worker.postMessage({ type: "check", id, lesson });
    });
  }

  startWorker() {
    const worker = new Worker(lessonWorkerUrl());
    worker.onmessage = ({ data }) => {
      if (data.type === "read") {
        this.settle(data.id, { findings: data.findings, colours: data.colours });
      } else if (data.type === "crashed") {
        this.restart(worker);
      }
    };
    worker.onerror = (event) => {
      event.preventDefault();
      this.restart(worker);
    };
    this.worker = worker;
  }

  // A worker that failed is replaced at the next check; what it was asked
  // gets no findings.
  restart(worker) {
    worker.terminate();
    if (this.worker === worker) this.worker = null;
    for (const id of [...this.pending.keys()]) {
      this.settle(id, { findings: [], colours: [] });
    }
  }

  settle(id, read) {
    const resolve = this.pending.get(id);
    if (!resolve) return;
    this.pending.delete(id);
    resolve(read);
  }
}
