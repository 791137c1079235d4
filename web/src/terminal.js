// terminal.js - the terminal pane: xterm.js with a console's line editing.
//
// As at a console in its usual mode, what the learner types is shown as it
// is typed and handed to the run a whole line at a time, when Enter is
// pressed; lines typed before the lesson asks wait their turn. Backspace
// and Ctrl-U edit the line not yet handed over, Ctrl-D ends the input (on
// an empty line) or hands over the line without its end, Ctrl-C stops the
// lesson. Everything the lesson writes is shown as text: xterm.js draws
// characters, it never reads them as markup.
import { Terminal } from "@xterm/xterm";
import { FitAddon } from "@xterm/addon-fit";

const kEnter = "\r";
const kBackspaces = new Set(["\x7f", "\b"]);
const kEndOfInput = "\x04";
const kInterrupt = "\x03";
const kKillLine = "\x15";
const kEscape = "\x1b";
const kDim = new TextEncoder().encode("\x1b[2m");
const kNormal = new TextEncoder().encode("\x1b[0m");

export class LessonTerminal {
  // handlers: { line(text), endOfInput(), interrupt() }, called only while
  // accepting() is true.
  constructor(element, handlers) {
    this.handlers = handlers;
    this.accepting = false;
    this.editing = [];          // characters of the line being typed
    this.atLineStart = true;    // the last thing shown ended a line
    this.pending = [];          // output not yet given to xterm.js
    this.term = new Terminal({
      convertEol: true,
      cursorBlink: true,
      fontFamily: "ui-monospace, 'DejaVu Sans Mono', monospace",
      fontSize: 15,
      scrollback: 5000,
      theme: { background: "#16181d", foreground: "#e6e6e6" },
      // A lesson may write a terminal's link sequence (OSC 8); here such a
      // link leads nowhere.
      linkHandler: { activate() {}, allowNonHttpProtocols: false },
    });
    this.fit = new FitAddon();
    this.term.loadAddon(this.fit);
    this.term.open(element);
    this.fit.fit();
    new ResizeObserver(() => this.fit.fit()).observe(element);
    this.term.onData((data) => this.typed(data));
  }

  // Starts taking the learner's typing, for a new run.
  accept() {
    this.accepting = true;
    this.editing = [];
  }

  // Stops taking it: the run is over.
  close() {
    this.accepting = false;
    this.editing = [];
  }

  reset() {
    this.pending = [];
    this.term.reset();
    this.atLineStart = true;
  }

  focus() {
    this.term.focus();
  }

  // Shows bytes the lesson wrote; drawn(count) is told once they are on
  // the screen. The lesson's output comes a line at a time: lines that
  // arrive together are drawn together, before anything typed after them.
  show(bytes, drawn) {
    if (bytes.length === 0) return;
    this.atLineStart = bytes[bytes.length - 1] === 10;
    this.queue(bytes, drawn);
  }

  queue(bytes, drawn) {
    this.pending.push({ bytes, drawn });
    if (this.pending.length === 1) setTimeout(() => this.drawPending(), 0);
  }

  // Shows a piece of the run's trace: dimmed, like the page's own notes, as
  // standard error is often shown apart from standard output.
  showTrace(bytes, drawn) {
    this.queue(kDim, () => {});
    this.show(bytes, drawn);
    this.queue(kNormal, () => {});
  }

  drawPending() {
    const pending = this.pending;
    if (pending.length === 0) return;
    this.pending = [];
    const length = pending.reduce((sum, piece) => sum + piece.bytes.length, 0);
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const piece of pending) {
      bytes.set(piece.bytes, at);
      at += piece.bytes.length;
    }
    this.term.write(bytes, () => {
      for (const piece of pending) piece.drawn(piece.bytes.length);
    });
  }

  // The text on the terminal's screen and in its scrollback, as a person
  // reads it once all output so far is drawn: lines that wrapped joined
  // again, the cells after a line's last written character left out.
  async screenText() {
    this.drawPending();
    await new Promise((resolve) => this.term.write("", resolve));
    const buffer = this.term.buffer.active;
    const lines = [];
    for (let i = 0; i < buffer.length; i++) {
      const line = buffer.getLine(i);
      const text = line.translateToString(true);
      if (line.isWrapped && lines.length > 0) lines[lines.length - 1] += text;
      else lines.push(text);
    }
    while (lines.length > 0 && lines[lines.length - 1] === "") lines.pop();
    return lines.join("\n");
  }

  // Shows a note of the page's own (not the lesson's), on a line of its own.
  note(text) {
    this.drawPending();
    const line = (this.atLineStart ? "" : "\n") + text + "\n";
    this.atLineStart = true;
    this.term.write(kDim);
    this.term.write(line);
    this.term.write(kNormal);
  }

  echo(text) {
    this.drawPending();
    this.atLineStart = text.endsWith("\n");
    this.term.write(text);
  }

  typed(data) {
    if (!this.accepting) return;
    for (const character of data) {
      if (character === kEscape) return;  // arrows and the like: not for a line
      this.key(character);
      if (!this.accepting) return;
    }
  }

  key(character) {
    if (character === kEnter || character === "\n") {
      this.echo("\n");
      this.handOver("\n");
    } else if (kBackspaces.has(character)) {
      if (this.editing.length === 0) return;
      this.editing.pop();
      this.term.write("\b \b");
    } else if (character === kKillLine) {
      while (this.editing.length > 0) this.key("\b");
    } else if (character === kEndOfInput) {
      if (this.editing.length === 0) this.handlers.endOfInput();
      else this.handOver("");
    } else if (character === kInterrupt) {
      this.echo("^C");
      this.handlers.interrupt();
    } else if (character >= " ") {
      this.editing.push(character);
      this.echo(character);
    }
  }

  handOver(lineEnd) {
    const line = this.editing.join("") + lineEnd;
    this.editing = [];
    this.handlers.line(line);
  }
}
