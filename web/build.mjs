// build.mjs - bundles the page into a static site.
//
//   node web/build.mjs SITE_DIR
//
// SITE_DIR already holds the WebAssembly module (orvane.js, orvane.wasm)
// that CMake built there; this adds index.html, page.js and page.css (the
// page with CodeMirror), and lesson_worker.js. The lessons of
// examples/ are bundled into page.js for the page's menu.
import { build } from "esbuild";
import { copyFile, readdir, readFile } from "node:fs/promises";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";

const webDir = dirname(fileURLToPath(import.meta.url));
const examplesDir = join(webDir, "..", "examples");
const siteDir = process.argv[2];
if (!siteDir) {
  console.error("usage: node build.mjs SITE_DIR");
  process.exit(64);
}

// "R: quiz.p - capital cities: three questions" gives "capital cities".
function titleOf(text) {
  const first = text.split("\n", 1)[0];
  const match = /^R:\s*\S+\s+-\s+([^:.]*)/.exec(first);
  return match ? match[1].trim() : "";
}

async function readExamples() {
  const names = (await readdir(examplesDir)).filter((n) => n.endsWith(".p")).sort();
  return Promise.all(names.map(async (name) => {
    const text = await readFile(join(examplesDir, name), "utf8");
    return { name, title: titleOf(text), text };
  }));
}

const examplesPlugin = {
  name: "orvane-examples",
  setup(builder) {
    builder.onResolve({ filter: /^orvane:examples$/ }, (args) => ({
      path: args.path, namespace: "orvane-examples",
    }));
    builder.onLoad({ filter: /.*/, namespace: "orvane-examples" }, async () => ({
      contents: `export const examples = ${JSON.stringify(await readExamples())};`,
      loader: "js",
      watchDirs: [examplesDir],
    }));
  },
};

const common = {
  bundle: true,
  minify: true,
  sourcemap: false,
  target: "es2022",
  logLevel: "warning",
  legalComments: "none",
};

await build({
  ...common,
  entryPoints: { page: join(webDir, "src", "main.js") },
  outdir: siteDir,
  format: "iife",
  plugins: [examplesPlugin],
});
await build({
  ...common,
  entryPoints: { page: join(webDir, "src", "page.css") },
  outdir: siteDir,
});
await build({
  ...common,
  entryPoints: { lesson_worker: join(webDir, "src", "lesson_worker.js") },
  outdir: siteDir,
  format: "iife",
});
await copyFile(join(webDir, "src", "index.html"), join(siteDir, "index.html"));
