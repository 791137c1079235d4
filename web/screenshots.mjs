// screenshots.mjs - makes the README's pictures of the page (docs/*.png)
// from the built site: the author's view with a finding and a lesson
// running beside it, and the learner's view in the middle of a lesson.
//
//   (cd web && ORVANE_SITE=../build-web/site node screenshots.mjs ../docs)
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { answer, launchBrowser, setLesson, startServer, waitForScreen } from "./tests/harness.mjs";

const [outDir] = process.argv.slice(2);
if (!outDir) {
  console.error("usage: ORVANE_SITE=SITE node screenshots.mjs OUT_DIR");
  process.exit(64);
}
const example = (name) => readFile(new URL(`../examples/${name}`, import.meta.url), "utf8");

const server = await startServer();
const browser = await launchBrowser();
try {
  const context = await browser.newContext({ viewport: { width: 1100, height: 700 } });
  const page = await context.newPage();
  await page.goto(server.url);

  // The author's view: hello.p with a misspelt label, asked twice.
  await setLesson(page, (await example("hello.p")) + "J:*AKS\n");
  await page.waitForFunction(() => document.getElementById("findings-count").textContent === "2");
  await page.click("#run");
  await answer(page, "Ada");
  await answer(page, "green");
  await waitForScreen(page, (text) => text.includes("Not quite"), "the second question");
  await page.waitForFunction(() => window.orvanePage.runner.waiting);
  await page.screenshot({ path: join(outDir, "page-author.png") });

  // The learner's view: the learners' link of quiz.p, two answers in.
  await setLesson(page, await example("quiz.p"));
  await page.click("#share");
  await page.locator("#share-box").waitFor();
  const link = await page.inputValue("#share-link");
  const learner = await context.newPage();
  await learner.goto(link);
  await answer(learner, "Paris");
  await learner.waitForFunction(() => window.orvanePage.runner.waiting);
  await learner.screenshot({ path: join(outDir, "page-learner.png") });
} finally {
  await browser.close();
  await server.close();
}
