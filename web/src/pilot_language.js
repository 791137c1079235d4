// pilot_language.js - how the editor colours a lesson.
//
// A line is read as the interpreter's dispatcher reads it: blanks first,
// then a label ("*NAME"), a continuation (":text"), a remark (R), or a
// command letter with its conditioner up to the first colon and its text
// after it. In the text, "$NAME" and "#NAME" run to the next blank, as T
// reads them; J and U name a label; C, G and conditioners hold numbers and
// operators. Anything else in a line's first place is shown as invalid.
import { StreamLanguage } from "@codemirror/language";

const kCommandLetters = new Set("TYNAMJUECGXSDR");
const kBlank = /[ \t]/;
const kOperatorCharacters = /[-+*/%&|^=<>()]/;

function startState() {
  return { part: "start", letter: "" };
}

function readReference(stream) {
  stream.next();
  stream.eatWhile((c) => !kBlank.test(c));
  return "variableName";
}

function readStart(stream, state) {
  if (stream.eatSpace()) return null;
  const first = stream.peek();
  if (first === "*") {
    stream.skipToEnd();
    return "labelName";
  }
  if (first === ":") {
    stream.next();
    state.part = "text";
    return "punctuation";
  }
  const letter = stream.next().toUpperCase();
  if (letter === "R") {
    state.letter = letter;
    stream.skipToEnd();
    return "comment";
  }
  if (!kCommandLetters.has(letter)) {
    stream.skipToEnd();
    return "invalid";
  }
  state.letter = letter;
  state.part = "conditioner";
  return "keyword";
}

function readConditioner(stream, state) {
  if (stream.eat(":")) {
    state.part = "text";
    return "punctuation";
  }
  const c = stream.peek();
  if (c === "$" || c === "#") return readReference(stream);
  if (/[0-9]/.test(c)) {
    stream.eatWhile(/[0-9]/);
    return "number";
  }
  if (kOperatorCharacters.test(c)) {
    stream.next();
    return "operator";
  }
  stream.next();
  return (c === "Y" || c === "y" || c === "N" || c === "n") ? "bool" : null;
}

function readText(stream, state) {
  const c = stream.peek();
  if (c === "$" || c === "#") return readReference(stream);
  if (state.letter === "J" || state.letter === "U") {
    stream.skipToEnd();
    return "labelName";
  }
  if (state.letter === "C" || state.letter === "G") {
    if (/[0-9]/.test(c)) {
      stream.eatWhile(/[0-9]/);
      return "number";
    }
    if (kOperatorCharacters.test(c)) {
      stream.next();
      return "operator";
    }
  }
  stream.next();
  stream.eatWhile((ch) => ch !== "$" && ch !== "#" &&
                          !(state.letter === "C" || state.letter === "G") );
  return "string";
}

export const pilotLanguage = StreamLanguage.define({
  name: "pilot",
  startState,
  copyState: (state) => ({ ...state }),
  token(stream, state) {
    if (stream.sol()) state.part = "start";  // the letter carries on to ':' lines
    if (state.part === "start") return readStart(stream, state);
    if (state.part === "conditioner") return readConditioner(stream, state);
    return readText(stream, state);
  },
  languageData: { commentTokens: { line: "R:" } },
});
