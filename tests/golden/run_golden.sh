#!/usr/bin/env bash
# Runs one golden program with the real interpreter and compares the result.
#
#   run_golden.sh ORVANE_BINARY PATH/NAME.p
#
# Next to NAME.p:
#   NAME.out     expected standard output, byte for byte (required)
#   NAME.in      standard input; without it, standard input is empty
#   NAME.pipe    present: NAME.in arrives through a pipe, not as a file
#   NAME.status  expected exit status (default 0)
#   NAME.args    the arguments instead of NAME.p (an empty file: none)
#   NAME.err     expected standard error, byte for byte; without it,
#                standard error must stay empty
# The program runs in its own directory and sees itself invoked as
# "orvane".
set -u

binary=$1
program=$2
dir=$(dirname "$program")
name=$(basename "$program" .p)
cd "$dir" || exit 2

args=("$name.p")
if [[ -f "$name.args" ]]; then
  read -r -a args < "$name.args" || true
fi
expected_status=0
[[ -f "$name.status" ]] && expected_status=$(tr -d '[:space:]' < "$name.status")

actual_out=$(mktemp)
actual_err=$(mktemp)
trap 'rm -f "$actual_out" "$actual_err"' EXIT

run() { timeout 20 bash -c 'exec -a orvane "$0" "$@"' "$binary" "${args[@]}"; }
if [[ -f "$name.in" && -f "$name.pipe" ]]; then
  cat "$name.in" | run > "$actual_out" 2> "$actual_err"
  status=${PIPESTATUS[1]}
elif [[ -f "$name.in" ]]; then
  run < "$name.in" > "$actual_out" 2> "$actual_err"
  status=$?
else
  run < /dev/null > "$actual_out" 2> "$actual_err"
  status=$?
fi

failed=0
if ! cmp -s "$name.out" "$actual_out"; then
  echo "FAIL $program: standard output differs (expected, actual):"
  diff -a "$name.out" "$actual_out" | cat -A | head -40
  failed=1
fi
if [[ "$status" != "$expected_status" ]]; then
  echo "FAIL $program: exit status $status, expected $expected_status"
  failed=1
fi
if [[ -f "$name.err" ]]; then
  if ! cmp -s "$name.err" "$actual_err"; then
    echo "FAIL $program: standard error differs (expected, actual):"
    diff -a "$name.err" "$actual_err" | cat -A | head -40
    failed=1
  fi
elif [[ -s "$actual_err" ]]; then
  echo "FAIL $program: wrote to standard error:"
  head -20 "$actual_err"
  failed=1
fi
exit $failed
