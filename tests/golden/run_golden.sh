#!/usr/bin/env bash
# Runs one golden case with the real interpreter and compares the result.
#
#   run_golden.sh ORVANE_BINARY PATH/NAME.p
#   run_golden.sh ORVANE_BINARY PATH/NAME.args
#
# A case is NAME.p, or NAME.args alone when the arguments name no program
# of the case's own. Next to it:
#   NAME.out     expected standard output, byte for byte (required)
#   NAME.in      standard input; without it, standard input is empty
#   NAME.pipe    present: NAME.in arrives through a pipe, not as a file
#   NAME.status  expected exit status (default 0)
#   NAME.args    the arguments instead of NAME.p (an empty file: none)
#   NAME.err     expected standard error, byte for byte; without it,
#                standard error must stay empty
# The case runs in its own directory, and the interpreter sees itself
# invoked as "orvane".
set -u

binary=$1
case_file=$2
dir=$(dirname "$case_file")
file=$(basename "$case_file")
name=${file%.*}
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
  echo "FAIL $case_file: standard output differs (expected, actual):"
  diff -a "$name.out" "$actual_out" | cat -A | head -40
  failed=1
fi
if [[ "$status" != "$expected_status" ]]; then
  echo "FAIL $case_file: exit status $status, expected $expected_status"
  failed=1
fi
if [[ -f "$name.err" ]]; then
  if ! cmp -s "$name.err" "$actual_err"; then
    echo "FAIL $case_file: standard error differs (expected, actual):"
    diff -a "$name.err" "$actual_err" | cat -A | head -40
    failed=1
  fi
elif [[ -s "$actual_err" ]]; then
  echo "FAIL $case_file: wrote to standard error:"
  head -20 "$actual_err"
  failed=1
fi
exit $failed
