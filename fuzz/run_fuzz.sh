#!/usr/bin/env bash
# Builds the fuzzer with clang and runs it for a bounded time:
#
#   fuzz/run_fuzz.sh [SECONDS]        (default 90)
#
# It starts from the seed corpus (every golden program and example), the
# saved corpus fuzz/corpus/ and what earlier runs found (fuzz/corpus-work/,
# where new inputs go; never committed). It runs one process and stops at
# the first finding: a crash, a sanitizer report, an input that runs longer
# than the per-input timeout, a leak or too much memory. The exit status is
# then non-zero and the reproducer is in the build directory under
# fuzz-artifacts/.
#
# ORVANE_FUZZ_BUILD_DIR chooses the build directory (default build-fuzzer/).
set -euo pipefail
seconds=${1:-90}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVANE_FUZZ_BUILD_DIR:-$root/build-fuzzer}

CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S "$root" -B "$build" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_FUZZ=ON -DORVANE_TESTS=OFF >/dev/null
cmake --build "$build" --target orvane_fuzz -j2

seeds="$build/fuzz-seeds"
artifacts="$build/fuzz-artifacts"
work="$root/fuzz/corpus-work"
rm -rf "$seeds"
mkdir -p "$artifacts" "$work"
"$root/fuzz/make_seed_corpus.sh" "$seeds"

before=$(find "$artifacts" -type f | wc -l)
status=0
# The first directory receives the new inputs; the others are only read.
"$build/fuzz/orvane_fuzz" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2048 -max_len=4096 -dict="$root/fuzz/orvane.dict" \
  -artifact_prefix="$artifacts/" -print_final_stats=1 \
  "$work" "$root/fuzz/corpus" "$seeds" || status=$?
after=$(find "$artifacts" -type f | wc -l)

if ((status != 0 || after != before)); then
  echo "run_fuzz.sh: the fuzzer found a fault (status $status); see $artifacts" >&2
  exit 1
fi
echo "run_fuzz.sh: no finding in $seconds seconds"
