// compare_roles.mjs - compares the roles a grammar gives every byte with
// those the parse gives, line by line, leaving out the lines of the cases
// that orvane_grammar_roles --left-out names.
//
//   node compare_roles.mjs GRAMMAR_NAME LIST
//
// LIST holds "LESSON<TAB>EXPECTED<TAB>LEFT_OUT<TAB>GOT" lines. Prints each
// line that differs (at most a few per grammar) and how many lines each
// case left out; exit status 1 when a line differs.
import fs from "node:fs";

const kShown = 12;
const [grammarName, listPath] = process.argv.slice(2);

function rowsOf(file) {
  const rows = fs.readFileSync(file, "latin1").split("\n");
  while (rows.length > 0 && rows[rows.length - 1] === "") rows.pop();
  return rows;
}

let compared = 0;
let differing = 0;
const leftOut = new Map();
for (const entry of fs.readFileSync(listPath, "utf8").split("\n")) {
  if (entry === "") continue;
  const [lesson, expectedFile, leftOutFile, gotFile] = entry.split("\t");
  const expected = rowsOf(expectedFile);
  const cases = rowsOf(leftOutFile);
  const got = rowsOf(gotFile);
  const lines = Math.max(expected.length, got.length);
  const text = fs.readFileSync(lesson, "latin1").replace(/^\xef\xbb\xbf/, "").split("\n");
  for (let i = 0; i < lines; ++i) {
    const reason = cases[i] ?? "-";
    if (reason !== "-") {
      leftOut.set(reason, (leftOut.get(reason) ?? 0) + 1);
      continue;
    }
    ++compared;
    const want = expected[i] ?? "";
    const have = got[i] ?? "";
    if (want === have) continue;
    if (++differing <= kShown) {
      console.log(`${grammarName}: ${lesson}:${i + 1}: roles differ`);
      console.log(`  line   ${JSON.stringify((text[i] ?? "").replace(/\r$/, ""))}`);
      console.log(`  parse  ${want}`);
      console.log(`  ${grammarName.padEnd(6).slice(0, 6)} ${have}`);
    }
  }
}
const cases = [...leftOut].map(([name, count]) => `${name} ${count}`).join(", ");
console.log(`${grammarName}: ${compared} lines compared, ${differing} differ;` +
            ` left out: ${cases || "none"}`);
process.exit(differing === 0 ? 0 : 1);
