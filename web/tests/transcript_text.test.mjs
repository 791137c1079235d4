// transcript_text.test.mjs - the bytes a lesson writes as its transcript
// shows them: UTF-8 cut anywhere, a terminal's control sequences left out.
import { test } from "node:test";
import assert from "node:assert/strict";
import { TranscriptText } from "../src/transcript_text.js";

const bytes = (text) => new TextEncoder().encode(text);

// Each row: the pieces as they arrive (strings, or byte arrays for pieces
// that cut a character), and the text shown for all of them together.
const kCases = [
  ["plain lines", ["Hello\n", "> "], "Hello\n> "],
  ["a character cut between pieces", [bytes("日本").slice(0, 4), bytes("日本").slice(4)], "日本"],
  ["an emoji cut in its middle", [bytes("👍🏽").slice(0, 2), bytes("👍🏽").slice(2)], "👍🏽"],
  ["colours left out", ["\x1b[1;31mred\x1b[0m text"], "red text"],
  ["a terminal's link left out, its text kept",
   ["\x1b]8;;http://example.invalid/\x07a link\x1b]8;;\x07 here"], "a link here"],
  ["a link ended by ESC \\", ["\x1b]8;;x\x1b\\shown\x1b]8;;\x1b\\"], "shown"],
  ["a sequence cut between pieces", ["before \x1b[3", "1mafter"], "before after"],
  ["a link cut between pieces", ["a \x1b]8;;http://x", "/\x07b"], "a b"],
  ["other control characters left out", ["bell\x07 back\b space\x00\r\n"], "bell back space\n"],
  ["tabs and line ends kept", ["a\tb\nc"], "a\tb\nc"],
  ["an escape before a plain character", ["\x1bc reset"], " reset"],
  ["markup stays text", ["<b>bold</b> &amp;"], "<b>bold</b> &amp;"],
];

for (const [name, pieces, shown] of kCases) {
  test(name, () => {
    const reader = new TranscriptText();
    let text = "";
    for (const piece of pieces) text += reader.read(typeof piece === "string" ? bytes(piece) : piece);
    assert.equal(text, shown);
  });
}

test("an unfinished sequence longer than any a terminal finishes is dropped, not kept", () => {
  const reader = new TranscriptText();
  assert.equal(reader.read(bytes("x\x1b]" + "y".repeat(5000))), "x");
  assert.equal(reader.read(bytes("\nnext")), "\nnext");
});
