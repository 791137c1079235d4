#!/usr/bin/env bash
# A program of tens of megabytes, generated here: a first line of a million
# blanks (8192 full pieces, then the line end alone), then 5000 labels far
# apart, visited from the last to the first. The output shows that every
# piece was counted and every jump landed.
#
# With /usr/bin/time at hand it also prints the time and peak memory of this
# program and of one with the same labels and a tenth of the filler, for the
# record: memory should follow the labels, not the file's size. Nothing
# here asserts a time or a size.
#
#   huge_program.sh ORVANE_BINARY
source "$(dirname "$0")/lib.sh"

labels=5000

# generate FILLER_LINES_PER_LABEL
generate() {
  awk -v labels="$labels" -v filler="$1" 'BEGIN {
    blanks = " "
    for (j = 0; j < 20; j++) blanks = blanks blanks  # 2^20 blanks
    print blanks
    print "Q"
    print "J:*B" labels - 1
    print "*B0"
    print "T:b 0"
    print "E:"
    for (i = 1; i < labels; i++) {
      for (k = 0; k < filler; k++) printf "R:%0120d\n", k
      print "*B" i
      print "T:b " i
      print "J: * b" i - 1
    }
  }'
}

generate 60 > huge.p
{
  printf '\norvane(8194): Error - Unknown command `Q'"'"'\n'
  for ((i = labels - 1; i >= 0; i--)); do printf 'b %d\n' "$i"; done
} > expected

timeout 120 "$binary" huge.p < /dev/null > out 2> err
status=$?
if expect_status "huge program" 0 "$status" && expect_no_stderr "huge program" err; then
  if cmp -s expected out; then
    pass "huge program ($(stat -c %s huge.p) bytes, $labels labels)"
  else
    fail "huge program: output differs (expected, actual):"
    diff -a expected out | head -10
  fi
fi

if [[ -x /usr/bin/time ]]; then
  generate 6 > small.p
  for program in small.p huge.p; do
    /usr/bin/time -f "%e s, peak %M KB" -o measure "$binary" "$program" < /dev/null > /dev/null
    echo "measured: $program, $(stat -c %s "$program") bytes, $labels labels: $(cat measure)"
  done
fi

finish
