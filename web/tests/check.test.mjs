// check.test.mjs - the checker's findings in the editor, as the author
// types.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser, openPage, setLesson, startServer } from "./harness.mjs";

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

test("a jump to a label that is not there is marked at its line as it is typed", async (t) => {
  const page = await openPage(t, browser, server.url);
  await setLesson(page, "T:Start\n*AGAIN\nT:Once more\n");
  await page.click(".cm-content");
  await page.keyboard.press("Control+End");
  await page.keyboard.type("J:*AGIAN");
  // The finding is underlined where it is and marked in line 4's gutter.
  const range = page.locator(".cm-lintRange-error");
  await range.first().waitFor({ timeout: 10000 });
  assert.equal(await range.count(), 1);
  assert.equal(await range.textContent(), "*AGIAN");
  const gutterLine = await page.evaluate(() => {
    const marker = document.querySelector(".cm-lint-marker-error");
    const gutter = marker.closest(".cm-gutterElement").getBoundingClientRect();
    const numbers = [...document.querySelectorAll(".cm-lineNumbers .cm-gutterElement")];
    return numbers.find((n) => Math.abs(n.getBoundingClientRect().top - gutter.top) < 2)?.textContent;
  });
  assert.equal(gutterLine, "4");
  await range.hover();
  const message = page.locator(".cm-tooltip-lint .cm-diagnostic-error .cm-diagnosticText");
  await message.waitFor();
  assert.match(await message.textContent(), /\[unknown-label\]$/);
  // Its fix is offered beside it.
  assert.equal(await page.textContent(".cm-tooltip-lint .cm-diagnosticAction"), "Write *AGAIN");
  // Mending the jump takes the finding away.
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  await page.keyboard.type("AIN");
  await page.waitForFunction(() => !document.querySelector(".cm-lintRange-error"), null,
                             { timeout: 10000 });
  assert.deepEqual(page.problems, []);
});

test("the lesson is coloured as the run reads it", async (t) => {
  const page = await openPage(t, browser, server.url);
  await setLesson(page, [
    "R: a remark",
    "*START",
    "T(#N>2):Hello $NAME , you have #N points",
    "C:#N=#N+10",
    "TY:match",
    "J:*START",
    "Q:no such command",
    "T:text",
    ":$MORE continues",
  ].join("\n"));
  // The runs of coloured text as they are seen: text of one colour up to
  // text of another colour or of none.
  const spans = async () => page.evaluate(() => {
    const runs = [];
    let previous = null;
    for (const line of document.querySelectorAll(".cm-content .cm-line")) {
      const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const coloured = node.parentElement.closest("[class*=cm-pilot-]");
        const colour = coloured ? /cm-pilot-(\w+)/.exec(coloured.className)[1] : null;
        if (colour && colour === previous) runs[runs.length - 1] += node.data;
        else if (colour) runs.push(`${colour}:${node.data}`);
        previous = colour;
      }
      previous = null;
    }
    return runs;
  });
  await page.waitForFunction(() => document.querySelector(".cm-pilot-continuation"));
  assert.deepEqual(await spans(), [
    "remark:R: a remark",
    "label:*START",
    "command:T", "variable:#N", "conditioner:>", "number:2", "command::",
    "variable:$NAME", "variable:#N",
    "command:C:", "variable:#N", "variable:#N", "operator:+", "number:10",
    "command:T", "conditioner:Y", "command::",
    "command:J:", "label:START",
    "unknown:Q:no such command",
    "command:T:",
    "continuation::", "variable:$MORE",
  ]);
});

test("findings go on while a lesson loops", async (t) => {
  const page = await openPage(t, browser, server.url);
  await setLesson(page, "*LOOP\nJ:*LOOP\n");
  await page.click("#run");
  await page.click(".cm-content");
  await page.keyboard.press("Control+End");
  await page.keyboard.type("J:*NOWHERE");
  await page.locator(".cm-lintRange-error").first().waitFor({ timeout: 10000 });
  assert.equal(await page.evaluate(() => document.body.dataset.run), "running");
  await page.click("#stop");
});
