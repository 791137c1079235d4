// generate_lessons.mjs - lessons for the grammar test, made from pieces of
// statements by a seeded generator, so that every run of the test makes
// the same ones.
//
//   node generate_lessons.mjs FOLDER COUNT [SEED]
//
// Writes FOLDER/generated-N.p for N from 1 to COUNT. The lessons mix every
// command in either case, conditioners of each kind, continuations (also
// across labels and after X), statements without a colon, blanks and
// tabs, and now and then a line longer than 128 bytes.
import fs from "node:fs";
import path from "node:path";

// mulberry32: a small generator whose sequence depends only on its seed.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (n) => Math.floor(next() * n);
  return { below, pick: (list) => list[below(list.length)], chance: (p) => next() < p };
}

const kBlanks = ["", "", "", " ", "  ", "\t"];
const kConditioners = [
  "", "", "", "", "Y", "N", "y", "n", " Y", "Y (#A>1)", "(#A<3)", "(#N+1>=#B)",
  " ( #A = 1 )", "(#X<>2)", "(#A=>#B*2)", "(#A)", "(1)", "(#A<=10)", "(5>#N-1)",
];
const kWords = ["Hello", "world", "$NAME", "#N", "$A!", "#SCORE.", "a:b", "50%",
                "(x)", "=", "$", "#", "*STAR", "yes", "no", "a\tb"];
const kExpressions = ["1", "#B+1", "#A*(#B-2)", " 3 + 4 ", "#A/2%3", "(#X)",
                      "12abc", "#B&1|2^3", "-1", "#A + #B - #C", "3:4", "$A*2",
                      "x#y + 1", ""];
const kLabels = ["LOOP", "*LOOP", " * LOOP ", "*", "Two Words", "*END"];

const kTexts = {
  T: (g) => words(g), Y: (g) => words(g), N: (g) => words(g),
  A: (g) => g.pick(["", "$NAME", "#N", " $X ", "NUM", " "]),
  C: (g) => g.chance(0.4)
    ? `${g.pick(["$S", " $OUT "])}=${words(g)}`
    : `${g.pick(["#A", " #B ", "X", "#TOTAL"])}=${g.pick(kExpressions)}`,
  G: (g) => `${g.pick(["#R", " #DIE"])} ${g.pick(["1", "#A", "0"])} ${g.pick(["6", "#MAX", "10"])}`,
  J: (g) => g.pick(kLabels), U: (g) => g.pick(kLabels),
  M: (g) => words(g), E: (g) => g.pick(["", " done"]),
  D: (g) => g.pick(["L", "V", " LV"]), S: (g) => g.pick(["$CMD", "ls -l", " $RUN "]),
  R: (g) => words(g),
  X: (g) => g.pick(["$CMD", " $DO", "T:from X $A", "C:#A=#A+1", "J:*LOOP",
                    "R:a remark", "TY:yes", "M:a b", "A:$X", "E:", "Hello",
                    "*LOOP", " T from X", "E", "C #A=1", "G:#R 1 6", "",
                    `${statementText(g)}`]),
};
const kLetters = Object.keys(kTexts);

function words(g) {
  const count = 1 + g.below(4);
  const list = [];
  for (let i = 0; i < count; ++i) list.push(g.pick(kWords));
  return g.pick(kBlanks) + list.join(g.pick([" ", " ", "  ", "\t"]));
}

// A statement for X to run, of any letter but X.
function statementText(g) {
  const letter = g.pick(kLetters.filter((each) => each !== "X"));
  return `${letter}${g.pick(kConditioners)}:${kTexts[letter](g)}`;
}

function statement(g) {
  const letter = g.pick(kLetters);
  const written = g.chance(0.3) ? letter.toLowerCase() : letter;
  const text = kTexts[letter](g);
  if (g.chance(0.06)) return `${written} ${text}`;  // no colon: all text
  const conditioner = letter === "R" && g.chance(0.7) ? "" : g.pick(kConditioners);
  return `${written}${conditioner}:${text}`;
}

function continuation(g) {
  const letter = g.pick(kLetters);
  return `:${kTexts[letter](g)}`;
}

function line(g) {
  const kind = g.below(20);
  if (kind < 10) return g.pick(kBlanks) + statement(g);
  if (kind < 14) return g.pick(["", "", " "]) + continuation(g);
  if (kind < 16) return g.pick(["*", "  *", "* "]) + g.pick(kLabels);
  if (kind < 17) return g.pick(["", "  ", "\t"]);
  if (kind < 18) return g.pick(["Hello there", "1 + 1", "#A=1", "$X", "?"]);
  if (kind < 19) return statement(g) + " " + g.pick(["x", ".", "-"]).repeat(100 + g.below(60));
  return g.pick(kBlanks) + statement(g);
}

function lesson(g) {
  const lines = [];
  const count = 3 + g.below(15);
  for (let i = 0; i < count; ++i) lines.push(line(g));
  return lines.join("\n") + "\n";
}

const [folder, countText, seedText = "20"] = process.argv.slice(2);
const g = generator(Number(seedText));
for (let n = 1; n <= Number(countText); ++n) {
  fs.writeFileSync(path.join(folder, `generated-${n}.p`), lesson(g));
}
