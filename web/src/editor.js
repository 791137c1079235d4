// editor.js - the lesson editor: CodeMirror with line numbers, the
// dialect's colours, and the checker's findings at their places.
import { EditorState } from "@codemirror/state";
import {
  EditorView, keymap, lineNumbers, highlightActiveLine,
  highlightActiveLineGutter, drawSelection,
} from "@codemirror/view";
import { defaultKeymap, history, historyKeymap } from "@codemirror/commands";
import { HighlightStyle, syntaxHighlighting } from "@codemirror/language";
import { linter, lintGutter } from "@codemirror/lint";
import { tags } from "@lezer/highlight";
import { pilotLanguage } from "./pilot_language.js";

const kCheckDelayMs = 250;

const pilotColours = HighlightStyle.define([
  { tag: tags.keyword, color: "#7a3e9d", fontWeight: "bold" },
  { tag: tags.labelName, color: "#0b6e99" },
  { tag: tags.variableName, color: "#a14c00" },
  { tag: tags.comment, color: "#6a737d", fontStyle: "italic" },
  { tag: tags.number, color: "#116329" },
  { tag: tags.operator, color: "#953800" },
  { tag: tags.bool, color: "#7a3e9d" },
  { tag: tags.punctuation, color: "#57606a" },
  { tag: tags.invalid, color: "#cf222e", textDecoration: "underline wavy" },
]);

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

// A finding as CodeMirror shows it: from its column to the end of the word
// there (at least one character), on the lesson's own line.
function diagnosticOf(doc, finding) {
  const lineNumber = Math.min(Math.max(finding.line, 1), doc.lines);
  const line = doc.line(lineNumber);
  const start = offsetOfByte(line.text, Math.max(finding.column - 1, 0));
  const blank = line.text.slice(start).search(/[ \t]/);
  const end = blank <= 0 ? line.length : start + blank;
  return {
    from: line.from + start,
    to: Math.max(line.from + end, Math.min(line.from + start + 1, line.to)),
    severity: finding.severity,
    message: `${finding.message} [${finding.kind}]`,
  };
}

// checker: LessonChecker; onChange(text) is told of every edit.
export function createEditor(parent, { checker, onChange, text }) {
  const checkLesson = linter(async (view) => {
    const doc = view.state.doc;
    const findings = await checker.check(doc.toString());
    if (view.state.doc !== doc) return [];  // edited meanwhile: checked again
    return findings.map((finding) => diagnosticOf(doc, finding));
  }, { delay: kCheckDelayMs });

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
        pilotLanguage,
        syntaxHighlighting(pilotColours),
        lintGutter(),
        checkLesson,
        EditorView.updateListener.of((update) => {
          if (update.docChanged) onChange(update.state.doc.toString());
        }),
        EditorView.contentAttributes.of({ "aria-label": "Lesson" }),
      ],
    }),
  });
}

export function replaceText(view, text) {
  view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: text } });
}
