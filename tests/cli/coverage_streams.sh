#!/usr/bin/env bash
# Where the reports of --coverage go after a plain run that a fatal error
# stops: standard output holds the run's own output, the dialect's report
# included; standard error holds the JSON alone, which names the error
# itself, or the file-line message and then the summary.
#
#   coverage_streams.sh ORVANE_BINARY
source "$(dirname "$0")/../faults/lib.sh"

printf 'T:a\nT(#X=1):hi\nT:end\n' > stops.p
report='orvane(2): Fatal Error - Unknown variable `#X'"'"

timeout 20 "$binary" --coverage=json stops.p < /dev/null > out 2> err
status=$?
expect_status "json" 6 "$status" &&
  expect_file "json: the run's output" "\na\n$report\n" out &&
  expect_file "json: standard error holds the JSON alone" \
'{"lesson":"stops.p","runs":1,"statements":{"run":2,"total":3},'\
'"conditions":{"both_ways":0,"total":1},"labels":{"reached":0,"total":0},'\
'"fatal_error":{"line":2,"error":6,"message":"Unknown variable `#X'"'"'",'\
'"reported_line":2},"lines":[\n'\
'{"line":1,"text":"T:a","runs":1},\n'\
'{"line":2,"text":"T(#X=1):hi","runs":1,"taken":0,"skipped":0,"stopped":1},\n'\
'{"line":3,"text":"T:end","runs":0}\n]}\n' err &&
  pass "json"

# A run that ends well: the JSON names no fatal error.
printf 'T:a\n' > ends.p
timeout 20 "$binary" --coverage=json ends.p < /dev/null > out 2> err
status=$?
expect_status "json, no error" 0 "$status" &&
  expect_file "json, no error" \
'{"lesson":"ends.p","runs":1,"statements":{"run":1,"total":1},'\
'"conditions":{"both_ways":0,"total":0},"labels":{"reached":0,"total":0},'\
'"lines":[\n{"line":1,"text":"T:a","runs":1}\n]}\n' err &&
  pass "json, no error"

timeout 20 "$binary" --coverage stops.p < /dev/null > out 2> err
status=$?
expect_status "summary" 6 "$status" &&
  expect_file "summary: the run's output" "\na\n$report\n" out &&
  expect_file "summary: the file line, then the report" \
"stops.p:2: error 6: Unknown variable \`#X' (reported as orvane(2))\n"\
"stops.p: statements 2 of 3, conditions both ways 0 of 1, labels 0 of 0 (1 run)\n"\
"stops.p:2: conditioner never came to an outcome (it stopped the run): T(#X=1):hi\n"\
"stops.p:3: never run: T:end\n" err &&
  pass "summary"

finish
