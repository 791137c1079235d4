// run.test.mjs - lessons run in the page as a learner meets them: typed
// into the terminal, read off its screen.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import {
  answer, launchBrowser, openPage, runLesson, screen, startServer,
  waitForRunEnd, waitForScreen,
} from "./harness.mjs";

const examples = new URL("../../examples/", import.meta.url);

let server;
let browser;
before(async () => {
  server = await startServer();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// A console shows each answer where it was typed, after its prompt; the
// golden output of a run from a file has the prompts alone.
function asTypedAtConsole(golden, answers) {
  const pieces = golden.split("> ");
  let text = pieces[0];
  for (let i = 1; i < pieces.length; i++) {
    text += "> " + (answers[i - 1] ?? "") + "\n" + pieces[i];
  }
  return text.replace(/\n$/, "");
}

describe("running lessons", () => {
  test("examples/quiz.p typed at the terminal shows its golden output", async (t) => {
    const page = await openPage(t, browser, server.url);
    const answers = (await readFile(new URL("quiz.in", examples), "utf8")).trimEnd().split("\n");
    const golden = await readFile(new URL("quiz.out", examples), "utf8");
    await page.selectOption("#examples", "quiz.p");
    await page.click("#run");
    for (const line of answers) await answer(page, line);
    await waitForRunEnd(page);
    assert.equal(await screen(page), asTypedAtConsole(golden, answers));
    assert.equal(await page.textContent("#status"), "The lesson has ended.");
    assert.deepEqual(page.problems, []);
  });

  test("a fatal error's report is shown and ends the run", async (t) => {
    const page = await openPage(t, browser, server.url);
    await runLesson(page, "T:What is your name?\nA:$NAME\nT:Goodbye, $NAM\nT:Not reached.\n");
    await answer(page, "Ada");
    await waitForRunEnd(page);
    assert.equal(await screen(page),
      "\nWhat is your name?\n> Ada\nGoodbye, orvane(3): Fatal Error - Unknown variable `$NAM'");
    assert.equal(await page.textContent("#status"), "The lesson was stopped by fatal error 6.");
  });

  test("S is refused with error 14 and runs nothing", async (t) => {
    const page = await openPage(t, browser, server.url);
    await runLesson(page, "T:before\nS:echo from the shell\nT:after\n");
    await waitForRunEnd(page);
    assert.equal(await screen(page),
      "\nbefore\norvane(2): Fatal Error - Shell commands are disabled");
    assert.equal(await page.textContent("#status"), "The lesson was stopped by fatal error 14.");
  });

  test("Stop ends a lesson that loops without asking, and the page runs the next", async (t) => {
    const page = await openPage(t, browser, server.url);
    await runLesson(page, "C:#N=0\n*LOOP\nC:#N=#N+1\nJ:*LOOP\n");
    await page.waitForTimeout(700);
    assert.equal(await page.evaluate(() => document.body.dataset.run), "running");
    await page.click("#stop");
    await waitForRunEnd(page, 2000);
    assert.equal(await page.textContent("#status"), "Stopped.");
    assert.match(await screen(page), /\[stopped\]$/);
    await runLesson(page, "T:next lesson\n");
    await waitForScreen(page, (text) => text === "\nnext lesson", "the next lesson");
    await waitForRunEnd(page);
    assert.deepEqual(page.problems, []);
  });

  test("Stop ends a lesson that types without end, and Ctrl-C does as Stop", async (t) => {
    const page = await openPage(t, browser, server.url);
    await runLesson(page, "*LOOP\nT:again and again\nJ:*LOOP\n");
    await waitForScreen(page, (text) => text.includes("again and again\nagain"), "output");
    await page.click("#stop");
    await waitForRunEnd(page, 2000);
    await runLesson(page, "*LOOP\nT:round\nJ:*LOOP\n");
    await waitForScreen(page, (text) => text.includes("round\nround"), "output");
    await page.locator("#terminal").click();
    await page.keyboard.press("Control+C");
    await waitForRunEnd(page, 2000);
    assert.equal(await page.textContent("#status"), "Stopped.");
  });

  test("the prompt and the discard behave as at a console", async (t) => {
    const page = await openPage(t, browser, server.url);
    await runLesson(page,
      "A:#N\nT:number #N\nA:$S\nT:line $S\nA:$T\nT:then $T\n");
    // The rest of the number's line is dropped before the next A, which
    // then waits for a new line.
    await answer(page, "42 apples");
    await waitForScreen(page, (text) => text.endsWith("number 42\n> "), "the second prompt");
    // Two lines typed at once: the second waits for the A after it.
    await answer(page, "cat");
    await waitForScreen(page, (text) => text.endsWith("line cat\n> "), "the third prompt");
    await page.keyboard.type("typed with a mistakx");
    await page.keyboard.press("Backspace");
    await page.keyboard.type("e");
    await page.keyboard.press("Enter");
    await waitForRunEnd(page);
    assert.equal(await screen(page),
      "\n> 42 apples\nnumber 42\n> cat\nline cat\n> typed with a mistake\nthen typed with a mistake");
  });

  test("lines typed ahead wait for their A, and Ctrl-D ends one answer's input", async (t) => {
    const page = await openPage(t, browser, server.url);
    await runLesson(page,
      "A:$A\nA:$B\nT:[ $A ] [ $B ]\nA:$C\nT:C is [ $C ]\nA:$D\nT:D is [ $D ]\n");
    await page.locator("#terminal").click();
    await page.keyboard.type("first\nsecond\n");
    await waitForScreen(page, (text) => text.includes("[ first ] [ second ]"), "both answers");
    await page.keyboard.press("Control+D");
    // As at a console, the next A waits for the terminal again.
    await answer(page, "again");
    await waitForRunEnd(page);
    assert.match(await screen(page), /\n> C is \[  \]\n> again\nD is \[ again \]$/);
  });

  test("a fixed seed draws the same numbers in every run, as --seed does", async (t) => {
    const page = await openPage(t, browser, server.url);
    const lesson = "G:#A 1 1000\nG:#B 1 1000\nT:#A #B\n";
    await page.fill("#seed", "12345");
    for (let i = 0; i < 2; i++) {
      await runLesson(page, lesson);
      await waitForRunEnd(page);
      // orvane --seed 12345 types the same.
      assert.equal(await screen(page), "\n448 980");
      await page.waitForTimeout(1100);  // the clock, were it used, has moved on
    }
    await page.fill("#seed", "seven");
    await page.click("#run");
    assert.match(await page.textContent("#notice"), /The seed is a whole number/);
  });

  test("the trace shows each statement and answer with its line, among the output", async (t) => {
    const page = await openPage(t, browser, server.url);
    await page.check("#trace");
    await runLesson(page, "T:Name?\nA:$NAME\nU:*HI\nE:\n*HI\nT:Hi $NAME\nE:\n");
    await answer(page, "Ada");
    await waitForRunEnd(page);
    assert.equal(await screen(page), [
      "",
      "lesson.p:1: T:Name?",
      "Name?",
      "lesson.p:2: A:$NAME",
      "> Ada",
      "lesson.p:2: > Ada",
      "lesson.p:3: U:*HI",
      "lesson.p:6: T:Hi $NAME",
      "Hi Ada",
      "lesson.p:7: E:",
      "lesson.p:4: E:",
    ].join("\n"));
  });

  test("scripted answers are read as from a pipe, and echoed when asked", async (t) => {
    const page = await openPage(t, browser, server.url);
    await page.click("#answers-box summary");
    await page.fill("#answers", "Ada\n");
    await page.check("#echo");
    await runLesson(page, "T:Name?\nA:$NAME\nT:Hi $NAME\nA:$MORE\nT:[ $MORE ]\n");
    await waitForRunEnd(page);
    // At the end of the answers nothing is echoed, as at the console.
    assert.equal(await screen(page), "\nName?\n> Ada\nHi Ada\n> [  ]");
  });
});
