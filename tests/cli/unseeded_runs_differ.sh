#!/usr/bin/env bash
# Without --seed, G is seeded from the clock, finer than a second, mixed
# with the process id: runs started one right after the other draw
# different numbers. With the same --seed they draw the same.
#
#   unseeded_runs_differ.sh ORVANE_BINARY
source "$(dirname "$0")/../faults/lib.sh"

{
  for i in 1 2 3 4 5 6 7 8; do printf 'G:#D%s 0 32767\n' "$i"; done
  printf 'T:#D1 #D2 #D3 #D4 #D5 #D6 #D7 #D8\n'
} > draws.p

for run in 1 2 3; do
  timeout 20 "$binary" draws.p < /dev/null > "free$run" 2> err || fail "run $run"
  timeout 20 "$binary" --seed=99 draws.p < /dev/null > "seeded$run" 2> err || fail "run $run"
done
if cmp -s free1 free2 || cmp -s free2 free3 || cmp -s free1 free3; then
  fail "two runs without --seed drew the same numbers: $(cat free1 free2 free3)"
else
  pass "runs without --seed differ"
fi
if cmp -s seeded1 seeded2 && cmp -s seeded2 seeded3; then
  pass "runs with the same --seed draw the same"
else
  fail "runs with --seed=99 differ: $(cat seeded1 seeded2 seeded3)"
fi

finish
