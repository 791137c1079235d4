// waiting.test.mjs - every way a run waits for the page: for an answer
// (an A run from the line loop, from the memory of statements, by X, in a
// subroutine, as a continuation, from scripted answers) and for the
// transcript to catch up with a flood of output (T from the line loop, from
// the memory and by X, continuations, Y and N, D, the trace, error
// reports). The module stops the run and picks it up
// again at each wait (Asyncify), which works only if every function on the
// way was built to be paused: a build that leaves one out (as a narrower
// Asyncify list in web/CMakeLists.txt would, or a line loop that runs a
// statement that waits instead of handing it over) shows here as a wrong
// transcript or a run that never asks.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import {
  answer, launchBrowser, openPage, runLesson, screen, startServer, waitForRunEnd,
} from "./harness.mjs";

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

const kAsking = [
  ["an A from the line loop and from the memory of statements",
   "C:#N=0\n*LOOP\nC:#N=#N+1\nA:$X\nT:#N $X\nJ(#N<4):*LOOP\nT:done\n",
   ["a", "b", "c", "d"], "\n> a\n1 a\n> b\n2 b\n> c\n3 c\n> d\n4 d\ndone"],
  ["an A run by X, also again from the memory",
   "C:#N=0\n*LOOP\nC:#N=#N+1\nX:A:$X\nT:[ $X ]\nJ(#N<3):*LOOP\n",
   ["p", "q", "r"], "\n> p\n[ p ]\n> q\n[ q ]\n> r\n[ r ]"],
  ["an A in a subroutine",
   "U:*ASK\nT:back with $X\nE:\n*ASK\nT:Your word?\nA:$X\nE:\n",
   ["word"], "\nYour word?\n> word\nback with word"],
  ["a continuation of an A, which asks again",
   "A:$X\n:$Y\nT:$X and $Y\n", ["one", "two"], "\n> one\n> two\none and two"],
  ["a number's A, the rest of its line dropped",
   "A:#N\nT:#N\nA:$S\nT:[ $S ]\n", ["12 and more", "next"], "\n> 12 and more\n12\n> next\n[ next ]"],
];

const kFloods = [
  ["T from the line loop and the memory",
   "C:#N=0\n*LOOP\nC:#N=#N+1\nT:line #N of a flood of output that fills the transcript\nJ(#N<20000):*LOOP\nT:done #N\n",
   false],
  ["T run by X",
   "C:#N=0\n*LOOP\nC:#N=#N+1\nX:T:line #N of a flood of output run by X\nJ(#N<20000):*LOOP\nT:done #N\n",
   false],
  ["continuations of T",
   "C:#N=0\n*LOOP\nC:#N=#N+1\nT:line #N\n:and its continuation, typed as T is\nJ(#N<20000):*LOOP\nT:done #N\n",
   false],
  ["Y and N",
   "C:#N=0\n*LOOP\nC:#N=#N+1\nC:#MATCHED=#N%2\nY:an odd line, #N\nN:an even line, #N\nJ(#N<20000):*LOOP\nT:done #N\n",
   false],
  ["D",
   "C:#N=0\n*LOOP\nC:#N=#N+1\nD:V\nJ(#N<8000):*LOOP\nT:done #N\n",
   false],
  ["the trace",
   "C:#N=0\n*LOOP\nC:#N=#N+1\nJ(#N<8000):*LOOP\nT:done #N\n",
   true],
  ["error reports",
   "C:#N=0\n*LOOP\nC:#N=#N+1\nQ:not a command, reported at every pass\nJ(#N<8000):*LOOP\nT:done #N\n",
   false],
];

describe("a run waits and goes on", () => {
  for (const [name, lesson, answers, expected] of kAsking) {
    test(`for an answer: ${name}`, async (t) => {
      const page = await openPage(t, browser, server.url);
      await runLesson(page, lesson);
      for (const line of answers) await answer(page, line);
      await waitForRunEnd(page);
      assert.equal(await screen(page), expected);
      assert.equal(await page.textContent("#status"), "The lesson has ended.");
    });
  }

  test("for scripted answers, in a loop", async (t) => {
    const page = await openPage(t, browser, server.url);
    await page.click("#answers-box summary");
    await page.fill("#answers", Array.from({ length: 300 }, (_, i) => `answer ${i + 1}`).join("\n"));
    await runLesson(page, "C:#N=0\n*LOOP\nC:#N=#N+1\nA:$X\nJ(#N<300):*LOOP\nT:last: $X\n");
    await waitForRunEnd(page);
    assert.equal(await screen(page), "\n" + "> ".repeat(300) + "last: answer 300");
  });

  for (const [name, lesson, trace] of kFloods) {
    test(`for the transcript, in a flood from ${name}`, async (t) => {
      const page = await openPage(t, browser, server.url);
      if (trace) await page.check("#trace");
      await runLesson(page, lesson);
      await waitForRunEnd(page, 60000);
      const text = await screen(page);
      assert.ok(text.endsWith("\ndone 20000") || text.endsWith("\ndone 8000"), text.slice(-300));
      assert.equal(await page.textContent("#status"), "The lesson has ended.");
      const waits = Number(await page.evaluate(() => document.body.dataset.runWaits));
      assert.ok(waits > 0, "the run never had to wait for the transcript");
    });
  }
});
