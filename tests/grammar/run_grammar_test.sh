#!/usr/bin/env bash
# The editors' grammars held to the parse: the TextMate grammar (through
# vscode-textmate with vscode-oniguruma, from tests/grammar/package-lock.json)
# and the Vim syntax (through Vim in Ex mode) colour the fixture lessons and
# a few hundred generated ones, and the role of every byte is compared with
# the role that orvane_grammar_roles gives it from the parse. The lines of
# the cases that a grammar cannot follow are left out and counted by name
# (grammar_cases.h).
#
#   run_grammar_test.sh ORVANE_GRAMMAR_ROLES SOURCE_DIR
#
# Exit status 0 when every line compared agrees, 1 otherwise, 77 (skipped)
# when node, npm's packages or vim are missing.
set -u
roles_tool=$1
source_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
# Another seed or count makes other lessons, to look for more: the suite
# keeps to the defaults, so that every run tests the same.
generated_count=${ORVANE_GRAMMAR_COUNT:-300}
seed=${ORVANE_GRAMMAR_SEED:-20}

skip() {
  echo "SKIP: $1" >&2
  exit 77
}

command -v node > /dev/null || skip "node is missing (apt-get install nodejs npm)"
command -v vim > /dev/null || skip "vim is missing (apt-get install vim)"
# npm ci installs exactly what the lock file pins, when it has not yet.
if [ ! -f "$here/node_modules/.package-lock.json" ] ||
   [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
  command -v npm > /dev/null || skip "npm is missing (apt-get install npm)"
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error) ||
    skip "npm ci could not install vscode-textmate and vscode-oniguruma"
fi

# ORVANE_GRAMMAR_KEEP names a folder to work in and keep, to look into.
if [ -n "${ORVANE_GRAMMAR_KEEP:-}" ]; then
  work=$ORVANE_GRAMMAR_KEEP
  rm -rf "$work" && mkdir -p "$work" || exit 1
else
  work=$(mktemp -d "${TMPDIR:-/tmp}/orvane-grammar.XXXXXX") || exit 1
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/generated" "$work/out"
node "$here/generate_lessons.mjs" "$work/generated" "$generated_count" "$seed" || exit 1

lessons=()
while IFS= read -r -d '' lesson; do
  lessons+=("$lesson")
done < <(find "$source_dir/tests/golden" "$source_dir/examples" \
              "$source_dir/editors/textmate/test" "$work/generated" \
              -name '*.p' -print0 | sort -z)

: > "$work/textmate.list"
: > "$work/normalise.list"
: > "$work/vim.list"
: > "$work/textmate.compare"
: > "$work/vim.compare"
n=0
for lesson in "${lessons[@]}"; do
  n=$((n + 1))
  out=$work/out/$n
  "$roles_tool" "$lesson" > "$out.roles" || { echo "cannot read $lesson" >&2; exit 1; }
  "$roles_tool" --left-out "$lesson" > "$out.left" || exit 1
  printf '%s\t%s\n' "$lesson" "$out.textmate" >> "$work/textmate.list"
  printf '%s\t%s\n' "$lesson" "$out.lines" >> "$work/normalise.list"
  printf '%s\t%s\n' "$out.lines" "$out.vim" >> "$work/vim.list"
  printf '%s\t%s\t%s\t%s\n' "$lesson" "$out.roles" "$out.left" "$out.textmate" \
    >> "$work/textmate.compare"
  printf '%s\t%s\t%s\t%s\n' "$lesson" "$out.roles" "$out.left" "$out.vim" \
    >> "$work/vim.compare"
done

node "$here/textmate_roles.mjs" "$source_dir/editors/textmate/pilot.tmLanguage.json" \
  "$work/textmate.list" || exit 1
node "$here/lesson_lines.mjs" "$work/normalise.list" || exit 1
PILOT_VIM_RUNTIME=$source_dir/editors/vim GRAMMAR_LIST=$work/vim.list \
  vim -Nu NONE -i NONE -es -S "$here/vim_roles.vim" < /dev/null || {
  echo "vim could not colour the lessons" >&2
  exit 1
}

status=0
node "$here/compare_roles.mjs" textmate "$work/textmate.compare" || status=1
node "$here/compare_roles.mjs" vim "$work/vim.compare" || status=1
exit $status
