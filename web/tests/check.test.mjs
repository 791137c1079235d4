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
  const message = page.locator(".cm-tooltip-lint .cm-diagnostic-error");
  await message.waitFor();
  assert.match(await message.textContent(), /\[unknown-label\]$/);
  // Mending the jump takes the finding away.
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  await page.keyboard.type("AIN");
  await page.waitForFunction(() => !document.querySelector(".cm-lintRange-error"), null,
                             { timeout: 10000 });
  assert.deepEqual(page.problems, []);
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
