#!/usr/bin/env bash
# The page in CI: installs what it needs (Emscripten and its optimizer's
# acorn module, Chromium, node and npm), builds the WebAssembly module and
# the static site with the "web" preset, and runs the browser tests
# (web/tests) against it in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
command -v emcc >/dev/null || missing+=(emscripten)
[[ -f /usr/share/nodejs/acorn/package.json ]] || missing+=(node-acorn)
command -v chromium >/dev/null || missing+=(chromium)
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

cmake --workflow --preset web
