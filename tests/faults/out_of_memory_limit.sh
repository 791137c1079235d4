#!/usr/bin/env bash
# Fatal error 4 from a real shortage: the process runs under a limit on its
# address space with a program that creates variables, or labels, without
# end. The report comes after the output before it, with the count of the
# line that needed the memory, and the status is 4.
#
#   out_of_memory_limit.sh ORVANE_BINARY SANITIZED
#
# With SANITIZED true (1, ON, TRUE) the case is skipped (status 77):
# AddressSanitizer reserves terabytes of address space at start-up, so no
# such limit lets it start, and its allocator ends the process itself when
# memory runs out instead of letting the program see the failure. The
# sanitizer run meets error 4 through out_of_memory.cpp instead.
source "$(dirname "$0")/lib.sh"

case "${2:-0}" in
  1 | ON | on | TRUE | true | YES | yes)
    echo "skip: sanitizer build"
    exit 77
    ;;
esac

limit_kb=32768
lines=300000
# Long names make each record large, so the limit is reached well before
# the program's end.
awk -v lines="$lines" 'BEGIN {
  pad = "v"
  for (j = 0; j < 6; j++) pad = pad pad  # 64 characters
  print "T:start"
  for (i = 1; i <= lines; i++) printf "C:#%s%d=%d\n", pad, i, i
  print "T:never"
}' > variables.p
awk -v lines="$lines" 'BEGIN {
  pad = "L"
  for (j = 0; j < 6; j++) pad = pad pad
  print "T:never"
  for (i = 1; i <= lines; i++) printf "*%s%d\n", pad, i
}' > labels.p

# run_case NAME PROGRAM EXPECTED_FIRST_LINES
run_case() {
  local name=$1 program=$2 head=$3
  (ulimit -v "$limit_kb" && exec timeout 60 "$binary" "$program") < /dev/null > out 2> err
  local status=$?
  expect_status "$name" 4 "$status" && expect_no_stderr "$name" err || return
  local expected_lines
  expected_lines=$(printf "$head" | wc -l)
  if ! cmp -s <(printf "$head") <(head -n "$expected_lines" out); then
    fail "$name: the output before the report differs:"
    head -n "$expected_lines" out | cat -A
    return
  fi
  local report count
  report=$(tail -n +"$((expected_lines + 1))" out)
  if [[ ! $report =~ ^orvane\(([0-9]+)\):\ Fatal\ Error\ -\ Out\ of\ memory!$ ]]; then
    fail "$name: no out-of-memory report after the output: $(printf '%s' "$report" | head -c 200 | cat -A)"
    return
  fi
  count=${BASH_REMATCH[1]}
  if ((count < 2 || count > lines + 1)); then
    fail "$name: the report's line count $count is not that of a line that adds a record"
    return
  fi
  pass "$name (report at count $count)"
}

run_case "variables beyond the memory limit" variables.p '\nstart\n'
run_case "labels beyond the memory limit" labels.p '\n'

finish
