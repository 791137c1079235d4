// harness.mjs - what every browser test needs: the built site on a local
// static server, Debian's Chromium driven by playwright-core, and helpers
// that act as a person at the page does (typing an answer, reading the
// transcript).
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { chromium } from "playwright-core";

export const siteDir = process.env.ORVANE_SITE;
if (!siteDir) throw new Error("ORVANE_SITE must name the built site's folder");

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
};

// A plain static file server, as `python3 -m http.server` is: no headers
// beyond the type. It counts the requests it serves (a hostile lesson must
// not make the page fetch anything).
export async function startServer() {
  const requests = [];
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    requests.push(path);
    const file = normalize(join(siteDir, path.endsWith("/") ? path + "index.html" : path));
    try {
      if (!file.startsWith(normalize(siteDir)) || !(await stat(file)).isFile()) throw new Error();
      const body = await readFile(file);
      response.writeHead(200, { "content-type": kTypes[extname(file)] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    requests,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// Chromium's sandbox does not start as root; only then is it turned off.
export function launchBrowser() {
  const asRoot = process.getuid?.() === 0;
  return chromium.launch({
    executablePath: process.env.ORVANE_CHROMIUM ?? "/usr/bin/chromium",
    args: [...(asRoot ? ["--no-sandbox"] : []), "--disable-gpu", "--disable-quic",
           "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
    headless: true,
  });
}

// A new page, in a context of its own that is closed after the test `t`.
// page.problems collects every script error the page did not handle and
// everything it logged as an error.
export async function openPage(t, browser, url, viewport = { width: 1200, height: 800 }) {
  const context = await browser.newContext({ viewport });
  t.after(() => context.close());
  const page = await context.newPage();
  page.problems = [];
  page.on("pageerror", (error) => page.problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error") page.problems.push(`console: ${message.text()}`);
  });
  await page.goto(url);
  return page;
}

// Waits until the run asks for a line, then types it into the answer
// field as a person does, with Enter.
export async function answer(page, line) {
  await page.waitForFunction(() => window.orvanePage.runner.waiting);
  await page.locator("#answer").click();
  await page.keyboard.type(line);
  await page.keyboard.press("Enter");
}

export async function setLesson(page, text) {
  await page.evaluate((lesson) => window.orvanePage.setLesson(lesson), text);
}

// What the lesson and the learner wrote in the transcript, as
// screenText() reads it: without the page's own notes.
export function screen(page) {
  return page.evaluate(() => window.orvanePage.view.screenText());
}

// The page's own notes in the transcript (how the run ended, and so on).
export function notes(page) {
  return page.evaluate(() => window.orvanePage.view.notes());
}

export async function waitForScreen(page, predicate, what, timeout = 15000) {
  const start = Date.now();
  for (;;) {
    const text = await screen(page);
    if (predicate(text)) return text;
    if (Date.now() - start > timeout) {
      throw new Error(`timed out waiting for ${what}; the transcript shows:\n${text}`);
    }
    await page.waitForTimeout(50);
  }
}

export function waitForRunEnd(page, timeout = 15000) {
  return page.waitForFunction(() => document.body.dataset.run === "idle",
                              null, { timeout });
}

// Puts a lesson into the editor and runs it. (The run has started when
// the click returns; it may have ended too.)
export async function runLesson(page, text) {
  await setLesson(page, text);
  await page.click("#run");
}

// axe-core's findings on the page as it is now: every rule axe runs by
// default, each violation as "rule: target, target".
const axeSource = await readFile(new URL("../node_modules/axe-core/axe.min.js", import.meta.url), "utf8");
export async function accessibilityViolations(page) {
  await page.evaluate(axeSource);
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
  return violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

export { zeroBombFragment } from "./zero_bomb.mjs";
