// page.mjs - measures the page (web/): its size, the time from opening a
// share link to the lesson's first line, the time to refuse a link that
// unpacks into a gibibyte, and the counting loop
// (programs/loop.p) in the browser beside the console. Asserts nothing.
//
//   node bench/page.mjs SITE_DIR [ORVANE_BINARY] [RUNS]
//
// Run from web/ so that playwright-core is found:
//   (cd web && node ../bench/page.mjs ../build-web/site ../build/orvane)
import { execFileSync } from "node:child_process";
import { readFile, readdir } from "node:fs/promises";
import { join } from "node:path";
import { gzipSync, brotliCompressSync } from "node:zlib";

const [siteDir, binary, runsText] = process.argv.slice(2);
if (!siteDir) {
  console.error("usage: node bench/page.mjs SITE_DIR [ORVANE_BINARY] [RUNS]");
  process.exit(64);
}
process.env.ORVANE_SITE = siteDir;
const runs = Number(runsText ?? 7);
const { launchBrowser, openPage, screen, startServer, zeroBombFragment } =
  await import(new URL("../web/tests/harness.mjs", import.meta.url));
const loopLesson = await readFile(new URL("programs/loop.p", import.meta.url), "utf8");

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const fastest = (values) => Math.min(...values);
const noCleanup = { after() {} };

async function sizes() {
  const rows = [];
  for (const name of (await readdir(siteDir)).sort()) {
    const bytes = await readFile(join(siteDir, name));
    rows.push([name, bytes.length, gzipSync(bytes, { level: 9 }).length,
               brotliCompressSync(bytes).length]);
  }
  const total = rows.reduce((sum, row) => row.map((v, i) => i === 0 ? "total" : sum[i] + v),
                            ["total", 0, 0, 0]);
  console.log("| file | bytes | gzip -9 | brotli |\n|---|---|---|---|");
  for (const row of [...rows, total]) console.log(`| ${row.join(" | ")} |`);
}

async function shareLinkToFirstLine(browser, server) {
  const author = await openPage(noCleanup, browser, server.url);
  await author.evaluate((text) => window.orvanePage.setLesson(text),
                        "T:Welcome to the lesson.\nA:\n");
  await author.click("#share");
  await author.locator("#share-box").waitFor();
  const link = await author.inputValue("#share-link");
  await author.context().close();
  const times = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext();
    const page = await context.newPage();
    const start = Date.now();
    await page.goto(link);
    await page.waitForFunction(() =>
      document.getElementById("transcript")?.textContent.startsWith("\nWelcome to the lesson.\n"),
      null, { polling: 5 });
    times.push(Date.now() - start);
    await context.close();
  }
  console.log(`share link to first line: median ${median(times)} ms, fastest ` +
              `${fastest(times)} ms, of ${runs} (${times.join(", ")})`);
}

// A link of about 1.4 MB that unpacks into a gibibyte: from opening it to
// the notice that refuses it (most of which is the browser and the driver
// carrying an address of that length), and the page's unpacking alone
// (web/src/share.js run in the page on the same fragment).
async function bombRefused(browser, server) {
  const fragment = await zeroBombFragment(1 << 30);
  const link = `${server.url}#${fragment}`;
  const shareSource = (await readFile(new URL("../web/src/share.js", import.meta.url), "utf8"))
    .replace(/^export /gm, "");
  const opened = [];
  const unpacked = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext();
    const page = await context.newPage();
    const start = Date.now();
    await page.goto(link);
    await page.waitForFunction(() => /more than a lesson/.test(document.getElementById("notice").textContent),
                               null, { polling: 5 });
    opened.push(Date.now() - start);
    await page.goto(server.url);
    unpacked.push(await page.evaluate(async ([source, data]) => {
      const unpack = (0, eval)(`${source}\nunpackLesson`);
      const begin = performance.now();
      await unpack(data).catch(() => {});
      return performance.now() - begin;
    }, [shareSource, fragment]));
    await context.close();
  }
  console.log(`link of ${(link.length / 1e6).toFixed(1)} MB that unpacks into 1 GiB: opened to ` +
              `refused ${median(opened)} ms (fastest ${fastest(opened)} ms), the unpacking ` +
              `alone ${median(unpacked).toFixed(0)} ms (fastest ${fastest(unpacked).toFixed(0)} ms), ` +
              `median of ${runs}`);
}

async function countingLoop(browser, server) {
  const page = await openPage(noCleanup, browser, server.url);
  const inWorker = [];
  const clickToEnd = [];
  for (let i = 0; i < runs; i++) {
    await page.evaluate((text) => window.orvanePage.setLesson(text), loopLesson);
    const start = Date.now();
    await page.click("#run");
    await page.waitForFunction(() => document.body.dataset.run === "idle", null,
                               { polling: 5, timeout: 120000 });
    clickToEnd.push(Date.now() - start);
    inWorker.push(Number(await page.evaluate(() => document.body.dataset.runMilliseconds)));
    if (!(await screen(page)).endsWith("1000000")) throw new Error("the loop did not count");
  }
  console.log(`counting loop in the page: run ${median(inWorker).toFixed(0)} ms ` +
              `(fastest ${fastest(inWorker).toFixed(0)} ms; Run to end, with the worker's ` +
              `start: ${median(clickToEnd)} ms), median of ${runs}`);
  if (!binary) return;
  const consoleTimes = [];
  const loopPath = new URL("programs/loop.p", import.meta.url).pathname;
  for (let i = 0; i < runs; i++) {
    const start = process.hrtime.bigint();
    execFileSync(binary, [loopPath]);
    consoleTimes.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  console.log(`counting loop at the console: ${median(consoleTimes).toFixed(0)} ms ` +
              `(fastest ${fastest(consoleTimes).toFixed(0)} ms), median of ${runs}`);
}

await sizes();
const server = await startServer();
const browser = await launchBrowser();
try {
  await shareLinkToFirstLine(browser, server);
  await bombRefused(browser, server);
  await countingLoop(browser, server);
} finally {
  await browser.close();
  await server.close();
}
