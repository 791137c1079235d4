#!/usr/bin/env bash
# Builds the fuzzer's seed corpus from every golden program and example:
#
#   fuzz/make_seed_corpus.sh OUTPUT_DIRECTORY
#
# Each seed is the program, and, when the program has a NAME.in, the
# separator line and that input, as fuzz_entry.h describes: "%|" when the
# case feeds its input through a pipe (NAME.pipe), "%%" otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: make_seed_corpus.sh OUTPUT_DIRECTORY}
mkdir -p "$out"

count=0
while IFS= read -r -d '' program; do
  rel=${program#"$root"/}
  seed="$out/${rel//\//_}"
  base=${program%.p}
  cp "$program" "$seed"
  if [[ -f "$base.in" ]]; then
    separator='%%'
    [[ -f "$base.pipe" ]] && separator='%|'
    # The separator must start a line of its own.
    if [[ $(tail -c1 "$program" | od -An -tx1) != *0a* ]]; then
      printf '\n' >> "$seed"
    fi
    printf '%s\n' "$separator" >> "$seed"
    cat "$base.in" >> "$seed"
  fi
  count=$((count + 1))
done < <(find "$root/tests/golden" "$root/examples" -name '*.p' -type f -print0 | sort -z)
echo "seed corpus: $count programs in $out"
