// editor.js - the lesson editor: CodeMirror with line numbers, the
// dialect's colours, and the checker's findings at their places.
//
// Colours and findings both come from the WebAssembly module, which reads
// the lesson with the run's own pieces (src/web/lesson_colours.h and the
// checker), a moment after each edit; until they come, the last ones move
// with the text.
import { EditorState, StateEffect, StateField } from "@codemirror/state";
import {
  Decoration, EditorView, ViewPlugin, drawSelection, highlightActiveLine,
  highlightActiveLineGutter, keymap, lineNumbers,
} from "@codemirror/view";
import { defaultKeymap, history, historyKeymap } from "@codemirror/commands";
import {
  lintGutter, nextDiagnostic, previousDiagnostic, setDiagnostics,
} from "@codemirror/lint";

const kReadDelayMs = 250;

// Indexed by src/web/lesson_colours.h's Colour; each is a class
// "cm-pilot-NAME" that page.css colours.
const kColourNames = [
  "command", "conditioner", "label", "variable", "number", "operator",
  "remark", "unknown", "continuation",
];
const kMarks = kColourNames.map((name) => Decoration.mark({ class: `cm-pilot-${name}` }));

// The offset in `text` of the character that starts at UTF-8 byte
// `byteIndex` (from 0); the text's length when the line is shorter.
export function offsetOfByte(text, byteIndex) {
  let bytes = 0;
  let offset = 0;
  for (const character of text) {
    if (bytes >= byteIndex) return offset;
    const code = character.codePointAt(0);
    bytes += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    offset += character.length;
  }
  return offset;
}

// The document range of `length` bytes from `column` (from 1) on line
// `lineNumber` (from 1), kept inside the line.
function rangeOf(doc, lineNumber, column, length) {
  const line = doc.line(Math.min(Math.max(lineNumber, 1), doc.lines));
  const start = offsetOfByte(line.text, Math.max(column - 1, 0));
  const end = offsetOfByte(line.text, Math.max(column - 1, 0) + length);
  return { from: line.from + start, to: line.from + end, line };
}

// A finding as CodeMirror shows it: the bytes it covers on the lesson's own
// line (at least one character), and its fix as an action.
function diagnosticOf(doc, finding) {
  const { from, to, line } = rangeOf(doc, finding.line, finding.column,
                                     finding.endColumn - finding.column);
  const diagnostic = {
    from,
    to: Math.max(to, Math.min(from + 1, line.to)),
    severity: finding.severity,
    message: `${finding.message} [${finding.kind}]`,
    line: line.number,
    column: from - line.from + 1,
  };
  if (finding.fix) {
    const { column, endColumn, text } = finding.fix;
    const place = rangeOf(doc, finding.line, column, endColumn - column);
    diagnostic.actions = [{
      name: `Write ${text}`,
      apply: (view) => view.dispatch({ changes: { from: place.from, to: place.to, insert: text } }),
    }];
  }
  return diagnostic;
}

function coloursOf(doc, colours) {
  const ranges = [];
  for (const { line, column, length, colour } of colours) {
    const mark = kMarks[colour];
    if (!mark || line > doc.lines) continue;
    const { from, to } = rangeOf(doc, line, column, length);
    if (to > from) ranges.push(mark.range(from, to));
  }
  return Decoration.set(ranges, true);
}

const setColours = StateEffect.define();

const colourField = StateField.define({
  create: () => Decoration.none,
  update(colours, transaction) {
    for (const effect of transaction.effects) {
      if (effect.is(setColours)) return effect.value;
    }
    return colours.map(transaction.changes);
  },
  provide: (field) => EditorView.decorations.from(field),
});

// Asks the module to read the lesson a moment after the last edit, and
// shows what it found, unless the lesson has changed again meanwhile;
// onFindings(diagnostics) is told of each new reading.
function lessonReader(checker, onFindings) {
  return ViewPlugin.fromClass(class {
    constructor(view) {
      this.view = view;
      this.timer = null;
      this.schedule();
    }

    update(update) {
      if (update.docChanged) this.schedule();
    }

    schedule() {
      clearTimeout(this.timer);
      this.timer = setTimeout(() => this.read(), kReadDelayMs);
    }

    async read() {
      const doc = this.view.state.doc;
      const { findings, colours } = await checker.check(doc.toString());
      if (this.view.state.doc !== doc) return;
      const diagnostics = findings.map((finding) => diagnosticOf(doc, finding));
      this.view.dispatch(setDiagnostics(this.view.state, diagnostics));
      this.view.dispatch({ effects: setColours.of(coloursOf(doc, colours)) });
      onFindings(diagnostics);
    }

    destroy() {
      clearTimeout(this.timer);
    }
  });
}

// checker: LessonChecker; onChange(text) is told of every edit,
// onFindings(diagnostics) of every reading of the checker, each with its
// from and to in the document and its line and column (from 1).
export function createEditor(parent, { checker, onChange, onFindings, text }) {
  return new EditorView({
    parent,
    state: EditorState.create({
      doc: text,
      extensions: [
        lineNumbers(),
        highlightActiveLineGutter(),
        highlightActiveLine(),
        drawSelection(),
        EditorView.lineWrapping,
        history(),
        keymap.of([...defaultKeymap, ...historyKeymap]),
        colourField,
        lintGutter(),
        lessonReader(checker, onFindings),
        EditorView.updateListener.of((update) => {
          if (update.docChanged) onChange(update.state.doc.toString());
        }),
        // tabindex: so that tools that judge a page see the scrolled text
        // can be reached by the keyboard, as it can.
        EditorView.contentAttributes.of({ "aria-label": "Lesson", tabindex: "0" }),
      ],
    }),
  });
}

export function replaceText(view, text) {
  view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: text } });
}

// Selects from..to, shows it, and puts the keyboard in the editor.
export function showRange(view, from, to) {
  const length = view.state.doc.length;
  view.dispatch({ selection: { anchor: Math.min(from, length), head: Math.min(to, length) },
                  scrollIntoView: true });
  view.focus();
}

// Moves to the next finding after the cursor (or the previous one before
// it), round the end of the lesson; false when there is none.
export function moveToFinding(view, forward) {
  const before = view.state.selection.main;
  const moved = (forward ? nextDiagnostic : previousDiagnostic)(view);
  view.focus();
  return moved || !before.eq(view.state.selection.main);
}
