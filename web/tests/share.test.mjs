// share.test.mjs - share links: the learner's view, links too long to
// send, and links that come from anyone.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import {
  answer, launchBrowser, notes, openPage, screen, setLesson, startServer,
  waitForRunEnd, waitForScreen, zeroBombFragment,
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

async function shareLink(page, lesson) {
  await setLesson(page, lesson);
  await page.click("#share");
  await page.locator("#share-box").waitFor();
  return page.inputValue("#share-link");
}

// Every element of the page that could run or fetch something, and
// whether anything set the marker the hostile lessons try to set.
async function pageIntegrity(page) {
  return page.evaluate(() => ({
    scripts: [...document.scripts].map((s) => s.getAttribute("src")),
    images: document.images.length,
    iframes: document.querySelectorAll("iframe, object, embed").length,
    pwned: window.pwned ?? null,
  }));
}

const kClean = { scripts: ["page.js"], images: 0, iframes: 0, pwned: null };

describe("share links", () => {
  test("a learner's link opens the same lesson in the learner view", async (t) => {
    const author = await openPage(t, browser, server.url);
    const lesson = "T:Which planet is the largest?\nA:\nM:jupiter\nTY:Right.\nTN:No, Jupiter.\n";
    const link = await shareLink(author, lesson);
    assert.ok(link.startsWith(server.url + "#learn="));
    const learner = await openPage(t, browser, link);
    await waitForScreen(learner, (text) => text.endsWith("largest?\n> "), "the question");
    assert.equal(await learner.isVisible("#editor-pane"), false);
    assert.equal(await learner.isVisible("#run"), false);
    assert.equal(await learner.isVisible("#transcript"), true);
    assert.equal(await learner.isVisible("#answer"), true);
    await answer(learner, "Jupiter");
    await waitForRunEnd(learner);
    assert.equal(await screen(learner), "\nWhich planet is the largest?\n> Jupiter\nRight.");
    assert.deepEqual(learner.problems, []);
  });

  test("a lesson too long for a link says so instead of giving one", async (t) => {
    const page = await openPage(t, browser, server.url);
    // Text that does not compress: every line different.
    const lines = [];
    let x = 7;
    for (let i = 0; i < 900; i++) {
      x = (x * 1103515245 + 12345) % 2147483648;
      lines.push(`T:${x.toString(36)} ${(x * 31 % 999983).toString(36)}`);
    }
    await setLesson(page, lines.join("\n"));
    await page.click("#share");
    await page.locator("#notice").waitFor();
    assert.match(await page.textContent("#notice"), /too long for a link/);
    assert.equal(await page.isVisible("#share-box"), false);
  });

  const hostile = [
    "T:<script>window.pwned = 1</script>",
    "T:<img src=x onerror=\"window.pwned = 2\">",
    "<img src=x onerror=\"window.pwned = 3\">",
    "J:*<img src=x onerror=window.pwned=4>",
    "T:Your answer?",
    "A:$REPLY",
    "T:You typed $REPLY",
    "T:&lt;b&gt; stays as typed",
    "T:\x1b]8;;http://127.0.0.1:9/pwned\x07a terminal's link\x1b]8;;\x07 leads nowhere",
  ].join("\n") + "\n";
  const typedAnswer = "<img src=x onerror=\"window.pwned=5\"><b>bold</b>";

  test("a hostile lesson's markup is typed as text in the learner view", async (t) => {
    const author = await openPage(t, browser, server.url);
    const link = await shareLink(author, hostile);
    const learner = await openPage(t, browser, link);
    await waitForRunEnd(learner);
    assert.equal(await screen(learner), [
      "",
      "<script>window.pwned = 1</script>",
      "<img src=x onerror=\"window.pwned = 2\">",
      "orvane(3): Error - Unknown command `<img src=x onerror=\"window.pwned = 3\">'",
      "orvane(4): Fatal Error - Unknown label `<IMG SRC=X ONERROR=WINDOW.PWNED=4>'",
    ].join("\n"));
    // The learner is told in plain words, and nothing leads to an editor.
    assert.deepEqual(await notes(learner), [
      "This lesson stopped because of a mistake in it: Unknown label " +
      "`<IMG SRC=X ONERROR=WINDOW.PWNED=4>' (line 4). Tell the person who gave it to you.",
    ]);
    assert.deepEqual(await pageIntegrity(learner), kClean);
    assert.deepEqual(learner.problems, []);
    assert.ok(!server.requests.some((path) => path.endsWith("/x")));
  });

  test("a hostile lesson's markup stays text in the editor, the findings and the transcript", async (t) => {
    const author = await openPage(t, browser, server.url);
    const link = await shareLink(author, hostile.replace("J:*", "R:*"));
    const editLink = link.replace("#learn=", "#edit=");
    const page = await openPage(t, browser, editLink);
    // The line of no command is marked (a warning: the run goes on).
    await page.locator(".cm-lintRange-warning").first().waitFor({ timeout: 10000 });
    assert.match(await page.textContent(".cm-content"), /<script>window\.pwned = 1<\/script>/);
    await page.locator(".cm-lintRange-warning").first().hover();
    await page.locator(".cm-tooltip-lint").waitFor();
    assert.match(await page.textContent(".cm-tooltip-lint"), /<img src=x/);
    await page.click("#run");
    await answer(page, typedAnswer);
    await waitForRunEnd(page);
    assert.match(await screen(page), /You typed <img src=x onerror="window.pwned=5"><b>bold<\/b>\n&lt;b&gt; stays as typed\na terminal's link leads nowhere$/);
    // The terminal's link the lesson wrote is no link in the transcript:
    // clicking its text opens nothing and asks nothing.
    const dialogs = [];
    page.on("dialog", (dialog) => {
      dialogs.push(dialog.message());
      dialog.dismiss();
    });
    assert.equal(await page.locator("#transcript a").count(), 0);
    await page.click("#transcript >> text=a terminal's link leads nowhere");
    await page.waitForTimeout(300);
    assert.deepEqual(dialogs, []);
    assert.equal(page.context().pages().length, 1);
    assert.deepEqual(await pageIntegrity(page), kClean);
    assert.deepEqual(page.problems, []);
  });

  test("a link of 1.4 MB that unpacks into a gibibyte is refused, and runs nothing", async (t) => {
    const fragment = await zeroBombFragment(1 << 30);
    assert.ok(fragment.length > 1_300_000, `the link has ${fragment.length} characters`);
    const page = await openPage(t, browser, `${server.url}#${fragment}`);
    await page.locator("#notice").waitFor();
    assert.match(await page.textContent("#notice"), /more than a lesson can be/);
    assert.equal(await page.evaluate(() => document.body.dataset.run ?? "idle"), "idle");
    assert.deepEqual(await pageIntegrity(page), kClean);
    assert.deepEqual(page.problems, []);
  });

  describe("links that are broken give a clear message", () => {
    let good;
    before(async () => {
      const author = await browser.newPage();
      await author.goto(server.url);
      good = await shareLink(author, "T:A lesson long enough that a cut link loses part of it.\nT:And a second line.\n");
      await author.close();
    });
    const cases = [
      ["cut short", (link) => link.slice(0, link.length - 12), /damaged/],
      ["cut after its kind", (link) => link.slice(0, link.indexOf("=") + 1), /damaged/],
      ["garbage characters", (link) => link.split("#")[0] + "#learn=1.<img src=x onerror=alert(1)>", /damaged/],
      ["garbage that is base64", (link) => link.split("#")[0] + "#learn=1.QUJDREVGR0hJSktMTU5PUA", /damaged/],
      ["an unknown packing", (link) => link.replace("#learn=1.", "#learn=9."), /damaged/],
      ["bad percent escapes", (link) => link.split("#")[0] + "#learn%3D%E0%A4%A", /damaged/],
    ];
    for (const [name, breakLink, message] of cases) {
      test(name, async (t) => {
        const page = await openPage(t, browser, breakLink(good));
        await page.locator("#notice").waitFor();
        assert.match(await page.textContent("#notice"), message);
        assert.equal(await page.evaluate(() => document.body.dataset.run ?? "idle"), "idle");
        assert.deepEqual(await pageIntegrity(page), kClean);
        assert.deepEqual(page.problems, []);
      });
    }
  });
});
