// textmate_roles.mjs - the role of every byte of lessons as the TextMate
// grammar colours them, one line of role letters per line (the letters of
// check/lesson_roles.h).
//
//   node textmate_roles.mjs GRAMMAR LIST
//
// LIST holds one "LESSON<TAB>OUTPUT" pair a line. Each lesson's lines are
// read as the run reads them (lesson_lines.mjs), and the grammar sees them
// as UTF-8, as an editor does; each character's role is given to each of
// its bytes.
import fs from "node:fs";
import { createRequire } from "node:module";
import oniguruma from "vscode-oniguruma";
import textmate from "vscode-textmate";
import { linesOf } from "./lesson_lines.mjs";
import { roleOfScopes } from "./scope_roles.mjs";

const require = createRequire(import.meta.url);

async function loadGrammar(path) {
  const wasm = fs.readFileSync(require.resolve("vscode-oniguruma/release/onig.wasm"));
  await oniguruma.loadWASM(wasm.buffer.slice(wasm.byteOffset, wasm.byteOffset + wasm.byteLength));
  const registry = new textmate.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (patterns) => new oniguruma.OnigScanner(patterns),
      createOnigString: (text) => new oniguruma.OnigString(text),
    }),
    loadGrammar: async (scope) =>
      scope === "source.pilot"
        ? textmate.parseRawGrammar(fs.readFileSync(path, "utf8"), path)
        : null,
  });
  return registry.loadGrammar("source.pilot");
}

function rolesOfLine(grammar, line, stack) {
  const result = grammar.tokenizeLine(line, stack);
  let letters = "";
  for (const token of result.tokens) {
    const letter = roleOfScopes(token.scopes);
    const part = line.slice(token.startIndex, token.endIndex);
    letters += letter.repeat(Buffer.byteLength(part, "utf8"));
  }
  return { letters, stack: result.ruleStack };
}

const [grammarPath, listPath] = process.argv.slice(2);
const grammar = await loadGrammar(grammarPath);
for (const pair of fs.readFileSync(listPath, "utf8").split("\n")) {
  if (pair === "") continue;
  const [lesson, output] = pair.split("\t");
  let stack = textmate.INITIAL;
  const rows = [];
  for (const bytes of linesOf(fs.readFileSync(lesson))) {
    const line = new TextDecoder().decode(bytes);
    const row = rolesOfLine(grammar, line, stack);
    rows.push(row.letters);
    stack = row.stack;
  }
  fs.writeFileSync(output, rows.join("\n") + "\n");
}
