// access.test.mjs - the page for everyone who opens it: axe-core finds
// nothing wrong in either view or any notice, at a desktop size and a
// phone's; and a person with a keyboard alone reaches every control,
// answers, starts again and stops.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { pathToFileURL } from "node:url";
import { join } from "node:path";
import {
  accessibilityViolations, answer, launchBrowser, notes, openPage, screen, setLesson,
  siteDir, startServer, waitForRunEnd, waitForScreen,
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

const kPhone = { width: 390, height: 844 };
const kDesktop = { width: 1200, height: 800 };
const kLesson = "T:What is your name?\nA:$NAME\nT:Hello, $NAME.\nJ:*NOWHERE\n";

async function learnerLink(lesson) {
  const page = await browser.newPage();
  await page.goto(server.url);
  await setLesson(page, lesson);
  await page.click("#share");
  await page.locator("#share-box").waitFor();  // the link is made asynchronously
  const link = await page.inputValue("#share-link");
  await page.close();
  return link;
}

async function assertClean(page, what) {
  assert.deepEqual(await accessibilityViolations(page), [], what);
}

for (const [sizeName, viewport] of [["desktop", kDesktop], ["phone", kPhone]]) {
  describe(`axe-core finds nothing at ${sizeName} size`, () => {
    test("in the author's view: at rest, with findings, during and after a run, the links", async (t) => {
      const page = await openPage(t, browser, server.url, viewport);
      await assertClean(page, "at rest");
      await setLesson(page, kLesson);
      await page.locator("#findings-list a").first().waitFor({ timeout: 10000 });
      await assertClean(page, "with findings");
      await page.click("#run");
      await answer(page, "Ada");
      await assertClean(page, "during a run");
      await waitForRunEnd(page);
      assert.equal((await notes(page)).length, 1);
      await assertClean(page, "after a fatal error");
      await page.click("#share");
      await page.locator("#share-box").waitFor();
      await assertClean(page, "with the links");
    });

    test("in the learner's view: asking, and after the end", async (t) => {
      const page = await openPage(t, browser, await learnerLink(kLesson), viewport);
      await waitForScreen(page, (text) => text.endsWith("> "), "the question");
      await assertClean(page, "asking");
      await answer(page, "Ada");
      await waitForRunEnd(page);
      await assertClean(page, "ended");
    });

    test("in every notice", async (t) => {
      const page = await openPage(t, browser, server.url, viewport);
      await page.fill("#seed", "seven");
      await page.click("#run");
      await page.locator("#notice").waitFor();
      await assertClean(page, "the seed's notice");
      await setLesson(page, "T:Changed.\n");
      await page.selectOption("#examples", "quiz.p");
      await page.locator("#notice button").waitFor();
      await assertClean(page, "the notice that offers Undo");
      const lines = [];
      for (let i = 0; i < 900; i++) lines.push(`T:${(i * 7919).toString(36)} ${(i * 104729 % 99991).toString(36)}`);
      await setLesson(page, lines.join("\n"));
      await page.click("#share");
      await page.waitForFunction(() => /too long/.test(document.getElementById("notice").textContent));
      await assertClean(page, "the too-long notice");
      const broken = await openPage(t, browser, server.url + "#learn=1.QUJD", viewport);
      await broken.locator("#notice").waitFor();
      await assertClean(broken, "a broken link's notice");
      const fromDisk = await openPage(t, browser, pathToFileURL(join(siteDir, "index.html")).href, viewport);
      await fromDisk.locator("#notice").waitFor();
      await assertClean(fromDisk, "the notice of a page opened from disk");
    });
  });
}

describe("at a phone's size", () => {
  test("the author's view puts the editor above the lesson, both full width", async (t) => {
    const page = await openPage(t, browser, server.url, kPhone);
    const editor = await page.locator("#editor-pane").boundingBox();
    const run = await page.locator("#run-pane").boundingBox();
    assert.ok(editor.y + editor.height <= run.y + 1, "the editor is above the run pane");
    assert.ok(editor.width >= kPhone.width - 2 && run.width >= kPhone.width - 2);
    const scrollWidth = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(scrollWidth <= kPhone.width, `the page is ${scrollWidth} pixels wide`);
  });

  test("the learner's view fits, and the answer field and Send are on screen", async (t) => {
    const page = await openPage(t, browser, await learnerLink(kLesson), kPhone);
    await waitForScreen(page, (text) => text.endsWith("> "), "the question");
    for (const id of ["#answer", "#send", "#restart", "#stop"]) {
      const box = await page.locator(id).boundingBox();
      assert.ok(box && box.x >= 0 && box.x + box.width <= kPhone.width &&
                box.y >= 0 && box.y + box.height <= kPhone.height, `${id} at ${JSON.stringify(box)}`);
    }
    const scrollWidth = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(scrollWidth <= kPhone.width, `the page is ${scrollWidth} pixels wide`);
  });
});

// Presses Tab (or Shift+Tab) until `selector` has the focus; fails after
// `limit` presses. Returns the ids and roles met on the way.
async function tabTo(page, selector, { back = false, limit = 40 } = {}) {
  const met = [];
  for (let i = 0; i < limit; i++) {
    await page.keyboard.press(back ? "Shift+Tab" : "Tab");
    const here = await page.evaluate((s) => {
      const active = document.activeElement;
      return { id: active.id || active.className || active.tagName, at: active.matches(s) };
    }, selector);
    met.push(here.id);
    if (here.at) return met;
  }
  throw new Error(`${selector} not reached by ${back ? "Shift+Tab" : "Tab"}; met ${met.join(", ")}`);
}

const focusedId = (page) => page.evaluate(() => document.activeElement.id);

describe("with the keyboard alone", () => {
  test("the author reaches every control, runs a lesson, answers, and stops it", async (t) => {
    const page = await openPage(t, browser, server.url);
    await setLesson(page, "T:Name?\nA:$NAME\nT:Hi $NAME\nJ:*NOWHERE\n*LOOP\nA:$MORE\nJ:*LOOP\n");
    await page.locator("#findings-list a").first().waitFor({ timeout: 10000 });
    await page.keyboard.press("Tab");
    const met = await tabTo(page, "#send", { limit: 60 }).catch(() => null);
    // Send is disabled until a run; the walk goes round instead.
    const walk = met ?? [];
    for (let i = 0; i < 30 && walk.length < 60; i++) {
      await page.keyboard.press("Tab");
      walk.push(await focusedId(page) || await page.evaluate(() => document.activeElement.className));
    }
    for (const id of ["examples", "open", "download", "run", "seed", "trace", "share", "transcript"]) {
      assert.ok(walk.includes(id), `Tab never reaches #${id}: ${walk.join(", ")}`);
    }
    assert.ok(walk.some((id) => /cm-content/.test(id)), "Tab reaches the editor");
    // Run from the keyboard: the answer field has the focus.
    await tabTo(page, "#run");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.orvanePage.runner.waiting);
    assert.equal(await focusedId(page), "answer");
    await page.keyboard.type("Ada");
    await page.keyboard.press("Enter");
    await waitForScreen(page, (text) => text.includes("Hi Ada"), "the greeting");
    await waitForRunEnd(page);
    // The run ended: the focus went on to Run, not into a disabled field.
    assert.equal(await focusedId(page), "run");
    // The way to the fatal error's line is reached by Tab.
    await tabTo(page, "#transcript p button", { limit: 60 });
    await page.keyboard.press("Enter");
    assert.ok(await page.evaluate(() => document.activeElement.closest(".cm-editor") !== null));
    // Mend it, run again, and stop it from the keyboard.
    await page.keyboard.press("Home");
    await page.keyboard.press("Shift+End");
    await page.keyboard.type("T:mended");
    await tabTo(page, "#run", { back: true, limit: 60 });
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.orvanePage.runner.waiting);
    await page.keyboard.type("Ada");
    await page.keyboard.press("Enter");
    await tabTo(page, "#stop", { back: true });
    await page.keyboard.press("Enter");
    await waitForRunEnd(page);
    assert.deepEqual(await notes(page), ["Stopped."]);
    assert.equal(await focusedId(page), "run");
  });

  test("the learner answers, starts again and stops, and leaves the answer field both ways", async (t) => {
    const page = await openPage(t, browser, await learnerLink("T:Name?\nA:$NAME\nT:Hi $NAME\nA:$MORE\n"));
    await page.waitForFunction(() => window.orvanePage.runner.waiting);
    assert.equal(await focusedId(page), "answer");
    await page.keyboard.type("Ada");
    await page.keyboard.press("Enter");
    await waitForScreen(page, (text) => text.includes("Hi Ada\n> "), "the greeting");
    // Out of the field and back: Tab goes on to Send, Shift+Tab back.
    await page.keyboard.press("Tab");
    assert.equal(await focusedId(page), "send");
    await page.keyboard.press("Shift+Tab");
    assert.equal(await focusedId(page), "answer");
    await page.keyboard.press("Escape");
    await tabTo(page, "#restart", { back: true });
    await page.keyboard.press("Enter");
    await waitForScreen(page, (text) => text === "\nName?\n> ", "the lesson again");
    assert.equal(await focusedId(page), "answer");
    await tabTo(page, "#stop", { back: true });
    await page.keyboard.press("Enter");
    await waitForRunEnd(page);
    assert.deepEqual(await notes(page), ["Stopped."]);
    assert.equal(await focusedId(page), "restart");
    assert.equal(await screen(page), "\nName?\n> ");
  });
});
