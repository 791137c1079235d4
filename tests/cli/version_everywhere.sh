#!/usr/bin/env bash
# The version is written once, in CMakeLists.txt's project(); what the
# binary prints for --version and what the manual page and the README say it
# prints must agree with it.
#
#   version_everywhere.sh ORVANE_BINARY SOURCE_DIR
# shellcheck source=../faults/lib.sh
source "$(dirname "$0")/../faults/lib.sh"
source_dir=$(realpath "$2")

version=$(sed -n 's/^project(orvane VERSION \([0-9][0-9.]*\)[ )].*/\1/p' \
            "$source_dir/CMakeLists.txt")
if [[ -z $version ]]; then
  fail "no version in CMakeLists.txt's project(orvane VERSION ...)"
  finish
fi

"$binary" --version > out 2> err
status=$?
expect_status "--version" 0 "$status" &&
  expect_file "--version" "orvane $version\n" out &&
  expect_no_stderr "--version" err && pass "--version prints orvane $version"

# every_mention_is NAME FILE PATTERN: each text in FILE that PATTERN (an
# extended regular expression ending in the version) finds names this
# version, and there is at least one.
every_mention_is() {
  local name=$1 file=$2 pattern=$3 mentions mention wrong=0
  mentions=$(grep -oE "$pattern" "$file")
  if [[ -z $mentions ]]; then
    fail "$name: no version found in $file"
    return
  fi
  while IFS= read -r mention; do
    if [[ ${mention##*[ _]} != "$version" ]]; then
      fail "$name: $file says \"$mention\", the project is $version"
      wrong=1
    fi
  done <<< "$mentions"
  ((wrong == 0)) && pass "$name: every mention is $version"
}

man_page=$source_dir/man/orvane.1
readme=$source_dir/README.md

every_mention_is "manual page" "$man_page" '[Oo]rvane [0-9]+(\.[0-9]+)+'
if grep -qxF ".B \"orvane $version\"" "$man_page"; then
  pass "manual page: --version prints orvane $version"
else
  fail "manual page: no '.B \"orvane $version\"' under --version"
fi

every_mention_is "README" "$readme" 'orvane[ _][0-9]+(\.[0-9]+)+'
if grep -qF "prints \`orvane $version\`" "$readme"; then
  pass "README: --version prints orvane $version"
else
  fail "README: no \"prints \`orvane $version\`\" for --version"
fi

finish
