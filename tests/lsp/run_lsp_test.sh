#!/usr/bin/env bash
# The language server tested through real clients: a JSON-RPC client of
# vscode-languageserver-protocol (pinned in tests/lsp/package-lock.json)
# sends every request it answers, on the fixture lessons, and what it
# should survive (requests.test.mjs, robustness.test.mjs); and Neovim's
# built-in LSP client opens a lesson, receives its diagnostics and jumps
# to a label (neovim_test.lua).
#
#   run_lsp_test.sh ORVANE_LSP
#
# Exit status 0 when all pass, 1 otherwise, 77 (skipped) when node or
# npm's packages are missing; the Neovim part is skipped, with a note,
# where nvim is missing.
set -u
server=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "SKIP: $1" >&2
  exit 77
}

command -v node > /dev/null || skip "node is missing (apt-get install nodejs npm)"
# npm ci installs exactly what the lock file pins, when it has not yet.
if [ ! -f "$here/node_modules/.package-lock.json" ] ||
   [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
  command -v npm > /dev/null || skip "npm is missing (apt-get install npm)"
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error) ||
    skip "npm ci could not install vscode-languageserver-protocol"
fi

status=0
ORVANE_LSP=$server node --test "$here/requests.test.mjs" "$here/robustness.test.mjs" || status=1

if command -v nvim > /dev/null; then
  # Neovim works on copies, so that nothing it writes lands in the tree.
  work=$(mktemp -d "${TMPDIR:-/tmp}/orvane-lsp-test.XXXXXX") || exit 1
  trap 'rm -rf "$work"' EXIT
  cp "$here"/fixtures/*.p "$work/"
  if ORVANE_LSP=$server FIXTURES=$work timeout 120 \
     nvim --headless -u NONE -i NONE -c "luafile $here/neovim_test.lua" < /dev/null; then
    echo "PASS neovim"
  else
    echo "FAIL neovim"
    status=1
  fi
else
  echo "SKIP neovim: nvim is missing (apt-get install neovim)"
fi
exit $status
