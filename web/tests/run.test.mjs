// run.test.mjs - lessons run in the page as a learner meets them: answers
// typed into the answer field, the lesson read off the transcript.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import {
  answer, launchBrowser, notes, openPage, runLesson, screen, startServer,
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
  test("examples/quiz.p answered in the field shows its golden output", async (t) => {
    const page = await openPage(t, browser, server.url);
    const answers = (await readFile(new URL("quiz.in", examples), "utf8")).trimEnd().split("\n");
    const golden = await readFile(new URL("quiz.out", examples), "utf8");
    await page.selectOption("#examples", "quiz.p");
    await page.click("#run");
    for (const line of answers) await answer(page, line);
    await waitForRunEnd(page);
    assert.equal(await screen(page), asTypedAtConsole(golden, answers));
    assert.equal(await page.textContent("#status"), "The lesson has ended.");
    assert.deepEqual(await notes(page), ["The lesson has ended."]);
    assert.deepEqual(page.problems, []);
  });

  test("a fatal error's report is shown, said in plain words, and leads the author to its line", async (t) => {
    const page = await openPage(t, browser, server.url);
    await runLesson(page, "T:What is your name?\nA:$NAME\nT:Goodbye, $NAM\nT:Not reached.\n");
    await answer(page, "Ada");
    await waitForRunEnd(page);
    assert.equal(await screen(page),
      "\nWhat is your name?\n> Ada\nGoodbye, orvane(3): Fatal Error - Unknown variable `$NAM'");
    assert.equal(await page.textContent("#status"), "The lesson was stopped by fatal error 6.");
    assert.deepEqual(await notes(page), [
      "This lesson stopped because of a mistake in it: Unknown variable `$NAM' (line 3). " +
      "Tell the person who gave it to you.Show line 3 in the editor",
    ]);
    await page.click("text=Show line 3 in the editor");
    const selected = await page.evaluate(() => {
      const { state } = window.orvanePage.editor;
      return state.sliceDoc(state.selection.main.from, state.selection.main.to);
    });
    assert.equal(selected, "T:Goodbye, $NAM");
    assert.ok(await page.evaluate(() => document.activeElement.closest(".cm-editor") !== null));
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
    assert.deepEqual(await notes(page), ["Stopped."]);
    await runLesson(page, "T:next lesson\n");
    await waitForScreen(page, (text) => text === "\nnext lesson", "the next lesson");
    await waitForRunEnd(page);
    assert.deepEqual(page.problems, []);
  });

  test("Stop ends a lesson that types without end", async (t) => {
    const page = await openPage(t, browser, server.url);
    await runLesson(page, "*LOOP\nT:again and again\nJ:*LOOP\n");
    await waitForScreen(page, (text) => text.includes("again and again\nagain"), "output");
    await page.click("#stop");
    await waitForRunEnd(page, 2000);
    assert.equal(await page.textContent("#status"), "Stopped.");
    // The transcript keeps only its latest part.
    const kept = await page.evaluate(() => document.getElementById("transcript").textContent.length);
    assert.ok(kept < 500_000, `the transcript holds ${kept} characters`);
  });

  test("copying text from the transcript with Ctrl-C leaves the lesson running", async (t) => {
    const page = await openPage(t, browser, server.url);
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    await runLesson(page, "T:Copy this line.\nA:$X\nT:You said $X\n");
    await waitForScreen(page, (text) => text.includes("Copy this line."), "the line");
    await page.evaluate(() => {
      const transcript = document.getElementById("transcript");
      const text = [...transcript.childNodes].find((n) => n.data?.includes("Copy this line."));
      const start = text.data.indexOf("Copy this line.");
      const range = document.createRange();
      range.setStart(text, start);
      range.setEnd(text, start + "Copy this line.".length);
      getSelection().removeAllRanges();
      getSelection().addRange(range);
    });
    await page.locator("#transcript").focus();
    await page.keyboard.press("Control+C");
    await page.waitForTimeout(200);
    assert.equal(await page.evaluate(() => document.body.dataset.run), "running");
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "Copy this line.");
    await answer(page, "hello");
    await waitForRunEnd(page);
    assert.equal(await screen(page), "\nCopy this line.\n> hello\nYou said hello");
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

  test("what the field shows is what the lesson gets, whatever was edited", async (t) => {
    const page = await openPage(t, browser, server.url);
    await runLesson(page, "A:$A\nT:[ $A ]\nA:$B\nT:[ $B ]\nA:$C\nT:[ $C ]\n");
    // A wide character taken back and another typed in its place.
    await page.waitForFunction(() => window.orvanePage.runner.waiting);
    await page.locator("#answer").click();
    await page.keyboard.type("日本語");
    await page.keyboard.press("Backspace");
    await page.keyboard.type("人");
    await page.keyboard.press("Enter");
    await waitForScreen(page, (text) => text.includes("[ 日本人 ]"), "the first answer");
    // A long answer, wrapped in the field, taken back past its wrap.
    const long = "a long answer ".repeat(8);
    await answer(page, long + "xyz");
    await waitForScreen(page, (text) => text.includes("> " + long + "xyz\n"), "the long answer shown");
    await page.waitForFunction(() => window.orvanePage.runner.waiting);
    // Accents and emoji taken back as the field takes them back.
    await page.keyboard.type("éa👍🏽👍🏽");
    await page.keyboard.press("Backspace");
    const shown = await page.inputValue("#answer");
    await page.keyboard.press("Enter");
    await waitForRunEnd(page);
    const text = await screen(page);
    assert.match(text, /\n> 日本人\n\[ 日本人 \]\n/);
    assert.ok(shown.startsWith("éa👍🏽"), shown);
    assert.ok(text.endsWith(`\n> ${shown}\n[ ${shown} ]`), text);
  });

  test("lines sent ahead wait for their A, and Ctrl-D ends one answer's input", async (t) => {
    const page = await openPage(t, browser, server.url);
    await runLesson(page,
      "A:$A\nA:$B\nT:[ $A ] [ $B ]\nA:$C\nT:C is [ $C ]\nA:$D\nT:D is [ $D ]\n");
    await page.locator("#answer").click();
    await page.keyboard.type("first\nsecond\n");
    await waitForScreen(page, (text) => text.includes("[ first ] [ second ]"), "both answers");
    await page.keyboard.press("Control+D");
    // As at a console, the next A waits for the answer field again.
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
