// conversation.js - the run pane: the lesson as a conversation.
//
// What the lesson writes goes into a transcript that assistive technology
// reads out as it arrives (a live region of role "log"); the learner
// answers in an ordinary text field, so editing, input methods, emoji and
// phone keyboards work as in any form. Enter or Send hands the field's
// line to the run; the transcript then shows it after its prompt, as a
// console shows what was typed. The run, not this view, keeps a console's
// rules: answers sent before the lesson asks wait for their A, and the rest
// of a line after a number is dropped before the next A.
//
// Ctrl-D in the empty field ends the input, as at a console; nothing here
// stops the lesson, so Ctrl-C copies text as anywhere else. Everything
// shown comes from the lesson and is only ever text (textContent).
import { TranscriptText } from "./transcript_text.js";

// The transcript keeps about this many characters, dropping the oldest
// pieces beyond it, so that a lesson that types without end cannot fill
// the page's memory.
const kKeptCharacters = 400_000;
const kNearBottomPixels = 40;

export class LessonConversation {
  // elements: { transcript, form, field, send }; handlers: { line(text),
  // endOfInput() }, called only while the view accepts answers.
  constructor(elements, handlers) {
    this.transcript = elements.transcript;
    this.form = elements.form;
    this.field = elements.field;
    this.send = elements.send;
    this.handlers = handlers;
    this.accepting = false;
    this.output = new TranscriptText();
    this.trace = new TranscriptText();
    this.pending = [];          // pieces not yet in the transcript
    this.kept = 0;              // characters in the transcript
    this.form.addEventListener("submit", (event) => {
      event.preventDefault();
      this.handOver(this.field.value, "\n");
    });
    this.field.addEventListener("keydown", (event) => this.keyDown(event));
    this.field.addEventListener("paste", (event) => this.pasted(event));
    this.setAccepting(false);
  }

  // Starts taking answers, for a new run.
  accept() {
    this.setAccepting(true);
  }

  // Stops taking them: the run is over.
  close() {
    this.setAccepting(false);
  }

  setAccepting(accepting) {
    this.accepting = accepting;
    this.field.disabled = !accepting;
    this.send.disabled = !accepting;
    if (!accepting) this.field.value = "";
  }

  reset() {
    this.pending = [];
    this.output = new TranscriptText();
    this.trace = new TranscriptText();
    this.transcript.replaceChildren();
    this.kept = 0;
  }

  focus() {
    this.field.focus();
  }

  get hasFocus() {
    return document.activeElement === this.field || document.activeElement === this.send;
  }

  // Shows bytes the lesson wrote; drawn(count) is told once they are in
  // the transcript. Pieces that arrive together are shown together.
  show(bytes, drawn) {
    this.queue({ kind: "output", bytes, drawn });
  }

  // Shows a piece of the run's trace, apart from the lesson's own output
  // as standard error often is: dimmed.
  showTrace(bytes, drawn) {
    this.queue({ kind: "trace", bytes, drawn });
  }

  queue(piece) {
    this.pending.push(piece);
    if (this.pending.length === 1) setTimeout(() => this.drawPending(), 0);
  }

  drawPending() {
    const pending = this.pending;
    if (pending.length === 0) return;
    this.pending = [];
    const follow = this.isNearBottom();
    for (const piece of pending) {
      const text = piece.kind === "trace" ? this.trace.read(piece.bytes)
                                          : this.output.read(piece.bytes);
      this.append(text, piece.kind === "trace" ? "trace" : null);
    }
    this.trimOldest();
    if (follow) this.scrollToEnd();
    for (const piece of pending) piece.drawn(piece.bytes.length);
  }

  // Appends text to the transcript, in a span of class `kind` when given.
  append(text, kind) {
    if (text === "") return;
    let node = document.createTextNode(text);
    if (kind) {
      const span = document.createElement("span");
      span.className = kind;
      span.append(node);
      node = span;
    }
    this.transcript.append(node);
    this.kept += text.length;
  }

  trimOldest() {
    while (this.kept > kKeptCharacters && this.transcript.firstChild) {
      this.kept -= this.transcript.firstChild.textContent.length;
      this.transcript.firstChild.remove();
    }
  }

  isNearBottom() {
    const t = this.transcript;
    return t.scrollHeight - t.scrollTop - t.clientHeight < kNearBottomPixels;
  }

  scrollToEnd() {
    this.transcript.scrollTop = this.transcript.scrollHeight;
  }

  // Says something of the page's own (not the lesson's) in the transcript,
  // in a paragraph of its own; returns it, for a control to be added.
  note(text, kind = "note") {
    this.drawPending();
    const paragraph = document.createElement("p");
    paragraph.className = kind;
    paragraph.textContent = text;
    this.transcript.append(paragraph);
    this.kept += text.length;
    this.scrollToEnd();
    return paragraph;
  }

  // What the lesson and the learner wrote, as a console would show it:
  // output, answers and trace, without the page's own notes.
  async screenText() {
    this.drawPending();
    let text = "";
    for (const node of this.transcript.childNodes) {
      if (node.nodeType === Node.ELEMENT_NODE && node.tagName === "P") continue;
      text += node.textContent;
    }
    return text.replace(/\n+$/, "");
  }

  // The page's own notes in the transcript, in order.
  notes() {
    return [...this.transcript.querySelectorAll("p")].map((p) => p.textContent);
  }

  keyDown(event) {
    if (event.key.toLowerCase() === "d" && event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      if (this.field.value === "") {
        if (this.accepting) this.handlers.endOfInput();
      } else {
        this.handOver(this.field.value, "");
      }
    }
  }

  // Lines pasted together are sent one by one, as typed at a console; the
  // text after the last line end stays in the field.
  pasted(event) {
    const text = event.clipboardData?.getData("text/plain") ?? "";
    if (!/[\r\n]/.test(text)) return;
    event.preventDefault();
    const { selectionStart, selectionEnd, value } = this.field;
    const lines = (value.slice(0, selectionStart) + text).split(/\r\n|\r|\n/);
    const rest = lines.pop() + value.slice(selectionEnd);
    for (const line of lines) this.handOver(line, "\n");
    this.field.value = rest;
  }

  // Shows the answer after its prompt and gives it to the run.
  handOver(text, lineEnd) {
    if (!this.accepting) return;
    this.field.value = "";
    this.drawPending();
    this.append(text + lineEnd, "answer");
    this.scrollToEnd();
    this.handlers.line(text + lineEnd);
  }
}
