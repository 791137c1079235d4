#!/usr/bin/env bash
# The checker on large lessons: the CPU time (user and system, which other
# load on a shared machine disturbs less than wall time) and the peak
# memory of
# `orvane --check` on the generated lessons of 2, 20 and 40 MB (straight
# lines in sections, a label and a conditioned jump each), on the lesson
# of 64,000 labels and on a lesson of 20 MB in ten lines (each read as
# pieces of 128 bytes that run as X statements), each run three times, the
# best kept.
#
#   bench/check.sh [BUILD_DIR]     (default build/; data in BUILD_DIR/bench-data)
#
# It measures and asserts nothing: the table it prints is read by people.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
data=$build/bench-data
orvane=$build/orvane
[[ -x $orvane ]] || { echo "bench/check.sh: no $orvane; build first" >&2; exit 2; }
[[ -x /usr/bin/time ]] || { apt-get update -qq && apt-get install -y -qq time; }
[[ -f $data/big40.p ]] || python3 "$root/bench/gen.py" "$data" --quick >/dev/null
[[ -f $data/long20.p ]] ||
  python3 -c 'import sys; sys.stdout.write(("T:" + "word #X " * 250000 + "\n") * 10)' >"$data/long20.p"

echo "| lesson | size | check CPU time (s) | peak memory (MB) |"
echo "|---|---|---|---|"
for lesson in big2 big20 big40 labels64000 long20; do
  file=$data/$lesson.p
  best_time= best_memory=
  for _ in 1 2 3; do
    read -r user system kilobytes < <(/usr/bin/time -f "%U %S %M" "$orvane" --check "$file" \
                                        2>&1 >/dev/null | tail -1)
    seconds=$(echo "$user + $system" | bc)
    if [[ -z $best_time ]] || (( $(echo "$seconds < $best_time" | bc) )); then best_time=$seconds; fi
    if [[ -z $best_memory ]] || ((kilobytes < best_memory)); then best_memory=$kilobytes; fi
  done
  size=$(echo "scale=1; $(stat -c %s "$file") / 1000000" | bc)
  echo "| $lesson | $size MB | $best_time | $((best_memory / 1000)) |"
done
