// author.test.mjs - a teacher keeps their work: the lesson kept in the
// browser across a reload, an example that replaces a changed lesson only
// with a way back, Open and Download, the editor's link for colleagues;
// and the findings listed under the editor, reached by the keyboard.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFile, writeFile, mkdtemp } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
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

const editorText = (page) => page.evaluate(() => window.orvanePage.editor.state.doc.toString());

// Types at the end of the lesson, as the author does.
async function typeAtEnd(page, text) {
  await page.click(".cm-content");
  await page.keyboard.press("Control+End");
  await page.keyboard.type(text);
}

describe("keeping the lesson", () => {
  test("the lesson typed comes back after a reload, and is sent nowhere", async (t) => {
    const page = await openPage(t, browser, server.url);
    const before = server.requests.length;
    await setLesson(page, "T:My own lesson.\n");
    await typeAtEnd(page, "T:Its second line.");
    await page.waitForTimeout(600);
    await page.reload();
    await page.waitForFunction(() => window.orvanePage?.editor);
    assert.equal(await editorText(page), "T:My own lesson.\nT:Its second line.");
    // The only requests are the page's own files, loaded again.
    const since = server.requests.slice(before);
    assert.ok(since.every((path) => /^\/(|index\.html|page\.(js|css)|lesson_worker\.js|orvane\.(js|wasm))$/.test(path)),
              since.join(" "));
  });

  test("an example over a changed lesson can be undone, from a notice", async (t) => {
    const page = await openPage(t, browser, server.url);
    await setLesson(page, "T:Work of an hour.\n");
    await page.selectOption("#examples", "quiz.p");
    await page.locator("#notice button").waitFor();
    assert.match(await page.textContent("#notice"), /quiz\.p replaced the lesson you were writing/);
    assert.match(await editorText(page), /^R: quiz\.p/);
    await page.click("#notice button");
    assert.equal(await editorText(page), "T:Work of an hour.\n");
    assert.equal(await page.isVisible("#notice"), false);
    // An example over an unchanged example needs no way back.
    await page.selectOption("#examples", "quiz.p");
    await page.selectOption("#examples", "hello.p");
    assert.equal(await page.isVisible("#notice"), false);
  });

  test("Open reads a lesson file, Download gives the lesson as a file", async (t) => {
    const page = await openPage(t, browser, server.url);
    const folder = await mkdtemp(join(tmpdir(), "orvane-page-"));
    const file = join(folder, "greeting.p");
    await writeFile(file, "T:Grüße aus einer Datei.\n");
    const chooser = page.waitForEvent("filechooser");
    await page.click("#open");
    await (await chooser).setFiles(file);
    await page.waitForFunction(() => window.orvanePage.lesson.startsWith("T:Grüße"));
    assert.equal(await page.textContent("#status"), "greeting.p is in the editor.");
    await typeAtEnd(page, "T:Mended.");
    const download = page.waitForEvent("download");
    await page.click("#download");
    const saved = await download;
    assert.equal(saved.suggestedFilename(), "greeting.p");
    assert.equal(await readFile(await saved.path(), "utf8"), "T:Grüße aus einer Datei.\nT:Mended.");
  });

  test("Share gives a link to the editor beside the learners' one; it opens the lesson to edit", async (t) => {
    const page = await openPage(t, browser, server.url);
    await setLesson(page, "T:For a colleague.\n");
    await page.click("#share");
    await page.locator("#share-box").waitFor();  // the links are made asynchronously
    const editLink = await page.inputValue("#edit-link");
    assert.ok(editLink.startsWith(server.url + "#edit="));
    assert.equal((await page.inputValue("#share-link")).replace("#learn=", "#edit="), editLink);
    // A colleague with a lesson of their own gets the link's lesson, and
    // theirs back if they want it.
    const colleague = await openPage(t, browser, server.url);
    await setLesson(colleague, "T:Mine.\n");
    await colleague.waitForTimeout(600);
    // The link opened in another tab of the same browser.
    const opened = await colleague.context().newPage();
    await opened.goto(editLink);
    await opened.waitForFunction(() => window.orvanePage?.editor);
    assert.equal(await editorText(opened), "T:For a colleague.\n");
    assert.equal(await opened.isVisible("#editor-pane"), true);
    await opened.click("#notice button");
    assert.equal(await editorText(opened), "T:Mine.\n");
  });
});

describe("findings", () => {
  test("are listed with their count, each a link to its place, and F8 goes from one to the next", async (t) => {
    const page = await openPage(t, browser, server.url);
    await setLesson(page, "T:Start\nU:*NOWHERE\nT:Middle\nU:*ELSEWHERE\nE:\n");
    await page.waitForFunction(() => document.querySelectorAll("#findings-list a").length === 2,
                               null, { timeout: 10000 });
    assert.equal(await page.textContent("#findings-count"), "2");
    const items = await page.locator("#findings-list a").allTextContents();
    assert.match(items[0], /^Line 2, column 3: error: .*\[unknown-label\]$/);
    assert.match(items[1], /^Line 4, column 3: error: .*\[unknown-label\]$/);
    // By keyboard: Tab from the editor reaches the first link; Enter goes
    // to its place.
    await page.click(".cm-content");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.textContent), items[0]);
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.textContent), items[1]);
    await page.keyboard.press("Enter");
    const selected = () => page.evaluate(() => {
      const { state } = window.orvanePage.editor;
      return [state.doc.lineAt(state.selection.main.from).number,
              state.sliceDoc(state.selection.main.from, state.selection.main.to)];
    });
    assert.deepEqual(await selected(), [4, "*ELSEWHERE"]);
    assert.equal(await page.evaluate(() => location.hash), "");
    // F8 goes round to the first, and says which it is.
    await page.keyboard.press("F8");
    assert.deepEqual(await selected(), [2, "*NOWHERE"]);
    assert.match(await page.textContent("#status"), /^Line 2: error: /);
    await page.keyboard.press("F8");
    assert.deepEqual(await selected(), [4, "*ELSEWHERE"]);
    await page.keyboard.press("Shift+F8");
    assert.deepEqual(await selected(), [2, "*NOWHERE"]);
    // Mended, the list says there are none.
    await setLesson(page, "T:Start\nE:\n");
    await page.waitForFunction(() => document.getElementById("findings-count").textContent === "none",
                               null, { timeout: 10000 });
    assert.equal(await page.locator("#findings-list li").count(), 0);
    assert.deepEqual(page.problems, []);
  });

  test("with a fix have a button that writes it, reached by Tab", async (t) => {
    const page = await openPage(t, browser, server.url);
    await setLesson(page, "C:#A=1\nT(#A=<2):small\nJ:*FINSH\n*FINISH\n");
    await page.waitForFunction(() => document.querySelectorAll("#findings-list button.fix").length === 2,
                               null, { timeout: 10000 });
    const buttons = await page.locator("#findings-list button.fix").allTextContents();
    assert.deepEqual(buttons, ["Write <=", "Write *FINISH"]);
    // From the editor: Tab reaches the first finding's link, then its fix.
    await page.click(".cm-content");
    await page.keyboard.press("Tab");
    assert.match(await page.evaluate(() => document.activeElement.textContent), /^Line 2, column 5: warning: /);
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")),
                 "Write <= at line 2");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.querySelectorAll("#findings-list button.fix").length === 1,
                               null, { timeout: 10000 });
    assert.equal(await editorText(page), "C:#A=1\nT(#A<=2):small\nJ:*FINSH\n*FINISH\n");
    await page.click("#findings-list button.fix");
    await page.waitForFunction(() => document.getElementById("findings-count").textContent === "none",
                               null, { timeout: 10000 });
    assert.equal(await editorText(page), "C:#A=1\nT(#A<=2):small\nJ:*FINISH\n*FINISH\n");
    assert.deepEqual(page.problems, []);
  });
});
