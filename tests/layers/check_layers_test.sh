#!/usr/bin/env bash
# check_layers_test.sh - check_layers.sh on small source trees made in a
# temporary directory: each case writes a README.md whose Layout lists some
# layers and a few files under src/, then runs the check and compares its
# exit status and the line it prints about the fault.
#
#   check_layers_test.sh CHECK_LAYERS_SCRIPT

set -u
check=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/orvane-layers-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# tree LAYER... : a fresh tree whose README lists these layers, in order,
# and also lists src/elsewhere/ in another section, which is no layer.
# shellcheck disable=SC2016  # the backquotes are the README's own
tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/src"
  {
    printf '# Lesson\n\n## Layout\n\nThe folders are layers.\n\n'
    for layer in "$@"; do printf -- '- `src/%s/` the %s layer\n' "$layer" "$layer"; done
    printf -- '- `tests/` the tests\n\n## Elsewhere\n\n- `src/elsewhere/` not a layer\n'
  } > "$work/tree/README.md"
}

# file PATH LINE... : a file of the tree, one argument a line.
file() {
  local path=$work/tree/$1
  shift
  mkdir -p "$(dirname "$path")"
  printf '%s\n' "$@" > "$path"
}

# good_files: includes that keep to the order text, core, run.
good_files() {
  file src/text/words.h '// words.h' '#pragma once' '#include <string>'
  file src/core/host.h '// host.h' '#include "text/words.h"'
  file src/core/host.cpp '#include "core/host.h"' '#include "host.h"'
  file src/run/state.h '#include "core/host.h"' '  #  include "text/words.h"' \
    '#include "../core/host.h"'
  file src/main.cpp '#include "run/state.h"' '#include <iostream>'
}

# expect CASE STATUS TEXT: the check of the tree exits with STATUS and,
# unless TEXT is empty, prints a line that is exactly TEXT.
expect() {
  local name=$1 status=$2 text=$3 actual
  "$check" "$work/tree" > "$work/out" 2>&1
  actual=$?
  if [[ $actual != "$status" ]]; then
    echo "FAIL: $name: exit status $actual, expected $status"
    sed 's/^/  /' "$work/out"
    failures=$((failures + 1))
  elif [[ -n $text ]] && ! grep -qxF -- "$text" "$work/out"; then
    echo "FAIL: $name: no line \"$text\" in:"
    sed 's/^/  /' "$work/out"
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}

tree text core run
good_files
expect "a tree in order passes" 0 ""

tree text core run
good_files
file src/core/trace.cpp '// trace.cpp' '#include "core/host.h"' '#include "run/state.h"'
expect "an include from a later layer fails" 1 \
  'src/core/trace.cpp:3: includes "run/state.h": layer run comes after core'

tree text core run
good_files
file src/text/case.h '#include "../core/host.h"'
expect "a later layer reached through ../ fails" 1 \
  'src/text/case.h:1: includes "../core/host.h": layer core comes after text'

tree text core run
good_files
file src/run/state.cpp '#include "run/state.h"' '' '#include "elsewhere/util.h"'
expect "an include from an unlisted folder fails" 1 \
  "src/run/state.cpp:3: includes \"elsewhere/util.h\": src/elsewhere/ is not a layer in README.md's Layout"

tree text core run
good_files
file src/main.cpp '#include "run/state.h"' '#include "version/version.h"'
expect "the program's main includes from listed layers only" 1 \
  "src/main.cpp:2: includes \"version/version.h\": src/version/ is not a layer in README.md's Layout"

tree text core run
good_files
file src/elsewhere/util.h '#include "text/words.h"'
expect "a file in an unlisted folder fails" 1 \
  "src/elsewhere/util.h: lies in src/elsewhere/, which README.md's Layout does not list"

tree run core text
good_files
expect "the order is the README's" 1 \
  'src/core/host.h:2: includes "text/words.h": layer text comes after core'

tree text syntax core run
good_files
file src/syntax/piece.h '#include "text/words.h"'
expect "a layer the README adds is a layer" 0 ""

tree text core run
good_files
file src/syntax/piece.h '#include "text/words.h"'
expect "a layer the README does not list is none" 1 \
  "src/syntax/piece.h: lies in src/syntax/, which README.md's Layout does not list"

tree text core text
good_files
expect "a layer listed twice is refused" 1 \
  "README.md: Layout lists src/text/ twice"

tree
good_files
expect "a Layout with no src/ folder cannot be checked" 2 ""

if ((failures > 0)); then
  echo "$failures case(s) failed"
  exit 1
fi
