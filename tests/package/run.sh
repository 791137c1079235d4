#!/usr/bin/env bash
# The Debian package, the editor files and the shell completion, tested as
# a user meets them:
#
#   tests/package/run.sh [BUILD_DIR]      (default: build; run as root)
#
# Builds the interpreter in BUILD_DIR (configuring it if need be), makes the
# package with CPack, lints it with lintian, makes it again from a copy of
# the sources in another folder and compares the two, installs it with dpkg
# on a throw-away root, runs what it installed (the interpreter, an example
# lesson, man, Vim and Neovim with the installed files, the installed
# completion), removes it and checks that nothing is left; then tests the
# TextMate grammar and the VS Code extension and packages the extension
# with the npm tools pinned in editors/vscode/package-lock.json. Installs
# what it needs with apt-get.
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(realpath -m "${1:-$source_dir/build}")
here=$source_dir/tests/package

passes=0
failures=0
step() {  # step NAME COMMAND...: runs one test, reports it, goes on
  local name=$1
  shift
  if "$@"; then
    echo "PASS $name"
    ((passes++))
  else
    echo "FAIL $name"
    ((failures++))
  fi
}
fatal() {
  echo "FAIL $*"
  echo "packaging: $passes passed, $((failures + 1)) failed"
  exit 1
}

# ---- Tools -----------------------------------------------------------------

missing=()
command -v lintian >/dev/null || missing+=(lintian)
command -v vim.basic >/dev/null || command -v vim.nox >/dev/null || missing+=(vim)
command -v nvim >/dev/null || missing+=(neovim)
command -v man >/dev/null || missing+=(man-db)
command -v unzip >/dev/null || missing+=(unzip)
command -v python3 >/dev/null || missing+=(python3)
command -v npm >/dev/null || missing+=(npm)
command -v cmake >/dev/null || missing+=(cmake)
[[ -f /usr/include/nlohmann/json.hpp ]] || missing+=(nlohmann-json3-dev)
if ((${#missing[@]})); then
  if ! apt-get update -qq ||
    ! DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null; then
    fatal "installing ${missing[*]}"
  fi
fi

# ---- The package -------------------------------------------------------------

if [[ ! -f $build_dir/CMakeCache.txt ]]; then
  cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null ||
    fatal "configuring $build_dir"
fi
cmake --build "$build_dir" -j2 --target orvane orvane-lsp >/dev/null ||
  fatal "building orvane and orvane-lsp"
rm -f "$build_dir"/orvane_*.deb
(cd "$build_dir" && cpack -G DEB >cpack.log 2>&1) || { cat "$build_dir/cpack.log"; fatal "cpack -G DEB"; }
deb=$(ls "$build_dir"/orvane_*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# The second package builds the interpreter again while the tests below
# mostly wait on editors and terminals; its report comes at the end.
reproducible_log=$(mktemp)
trap 'rm -f "$reproducible_log"' EXIT
"$here/reproducible_test.sh" "$deb" "$build_dir" "$source_dir" >"$reproducible_log" 2>&1 &
reproducible_pid=$!

step lintian "$here/lint_package.sh" "$deb"
step install "$here/install_test.sh" "$deb" "$source_dir"

# ---- TextMate grammar and VS Code extension ---------------------------------

vscode_tests() (
  cd "$source_dir/editors/vscode" || exit 1
  npm ci --no-audit --no-fund --loglevel=error >/dev/null || exit 1
  npm test || exit 1
  rm -f orvane-pilot.vsix
  npm run --silent package >/dev/null || exit 1
  # The package holds the grammar and the licence as they are in the source
  # tree.
  unzip -p orvane-pilot.vsix extension/syntaxes/pilot.tmLanguage.json |
    cmp - "$source_dir/editors/textmate/pilot.tmLanguage.json" || exit 1
  unzip -p orvane-pilot.vsix extension/LICENSE.txt | cmp - "$source_dir/LICENSE" || exit 1
  # The language client goes inside, as the extension requires it. grep
  # reads the whole listing (no -q), so that unzip is never cut off by a
  # closed pipe, which pipefail would count as a failure.
  unzip -Z1 orvane-pilot.vsix | grep -x 'extension/node_modules/vscode-languageclient/node.js' >/dev/null ||
    { echo "  vscode-languageclient is not in the package"; exit 1; }
  # ...and every file that its manifest names.
  unzip -Z1 orvane-pilot.vsix | node -e '
    const held = new Set(require("fs").readFileSync(0, "utf8").split("\n"));
    const m = require("./package.json");
    const named = [m.main, m.icon, ...m.contributes.languages.map((l) => l.configuration),
                   ...m.contributes.grammars.map((g) => g.path)];
    const absent = named.map((f) => "extension/" + f.replace(/^\.\//, "")).filter((f) => !held.has(f));
    if (absent.length) { console.log("  not in the package: " + absent.join(" ")); process.exit(1); }
  '
)
step vscode vscode_tests

reproducible() {
  local status=0
  wait "$reproducible_pid" || status=$?
  cat "$reproducible_log"
  return "$status"
}
step "reproducible (the same package from another folder, cpack building nothing)" reproducible

echo "packaging: $passes passed, $failures failed"
((failures == 0))
