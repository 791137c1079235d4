// lesson_lines.mjs - a lesson's lines as the run reads them: a byte-order
// mark is no part of the first line, and a carriage return right before a
// line feed is no part of its line. Each line is a Buffer of its bytes.
//
//   node lesson_lines.mjs LIST
// writes each lesson of LIST ("LESSON<TAB>OUTPUT" lines) to its output in
// that form, with line feeds only, for readers that see every byte.
import fs from "node:fs";
import { pathToFileURL } from "node:url";

export function linesOf(bytes) {
  let text = bytes;
  if (text[0] === 0xef && text[1] === 0xbb && text[2] === 0xbf) text = text.subarray(3);
  const lines = [];
  let start = 0;
  for (let at = 0; at <= text.length; ++at) {
    if (at < text.length && text[at] !== 0x0a) continue;
    let end = at;
    if (at < text.length && end > start && text[end - 1] === 0x0d) --end;
    lines.push(text.subarray(start, end));
    start = at + 1;
  }
  return lines;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  for (const pair of fs.readFileSync(process.argv[2], "utf8").split("\n")) {
    if (pair === "") continue;
    const [lesson, output] = pair.split("\t");
    const lines = linesOf(fs.readFileSync(lesson));
    fs.writeFileSync(output, Buffer.concat(lines.flatMap((line) => [line, Buffer.from("\n")])));
  }
}
