#!/usr/bin/env bash
# A lesson whose S command shrinks or replaces its own file while it runs.
# The run reads the file as it goes and keeps it open: once the file has
# shrunk, what lies beyond its new end is gone and reading there is the end
# of the program; a file replaced under its name is not the one being run.
# The filler puts the label far beyond any read buffer.
#
#   self_modifying_program.sh ORVANE_BINARY
source "$(dirname "$0")/lib.sh"

filler() {
  awk 'BEGIN { for (i = 0; i < 20000; i++) printf "R:%0100d\n", i }'
}

# run_case NAME EXPECTED_STATUS EXPECTED_OUTPUT
run_case() {
  local name=$1 expected_status=$2 expected=$3
  timeout 20 "$binary" lesson.p < /dev/null > out 2> err
  local status=$?
  expect_status "$name" "$expected_status" "$status" &&
    expect_file "$name" "$expected" out && expect_no_stderr "$name" err &&
    pass "$name"
}

# Emptied, then a jump to a label that was far down the file.
{
  printf 'T:start\nS:truncate -s 0 lesson.p\nJ:*FAR\nT:next\n'
  filler
  printf '*FAR\nT:far end\n'
} > lesson.p
run_case "file emptied" 0 '\nstart\n'

# Cut in the middle of a line: the lines before the cut run, the cut line
# runs as a last line without a line end, nothing after it.
{
  printf 'T:start\nS:truncate -s 0000000000 lesson.p\nJ:*MID\n'
  filler
  printf '*MID\nT:mid one\nT:mid two'
} > lesson.p
cut=$(stat -c %s lesson.p)
printf ' is cut here\nT:after the cut\n' >> lesson.p
# The length takes the place of the zeros, so no offset moves.
sed -i "2s/0000000000/$(printf '%010d' "$cut")/" lesson.p
run_case "file cut in a line" 0 '\nstart\nmid one\nmid two\n'

# Replaced by another file under the same name: the open file runs on.
{
  printf 'T:start\nS:mv other.p lesson.p\nJ:*FAR\nT:next\n'
  filler
  printf '*FAR\nT:far end of the first file\n'
} > lesson.p
{
  printf 'T:other start\n'
  filler
  printf '*FAR\nT:far end of the other file\n'
} > other.p
run_case "file replaced" 0 '\nstart\nfar end of the first file\n'
[[ -f other.p ]] && fail "file replaced: the S command did not run"

finish
