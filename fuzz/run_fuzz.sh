#!/usr/bin/env bash
# Builds the fuzzer with clang and runs it for a bounded time:
#
#   fuzz/run_fuzz.sh [SECONDS]        (default 90)
#
# It starts from the seed corpus (every golden program and example), the
# saved corpus fuzz/corpus/ and what earlier runs found (fuzz/corpus-work/,
# where new inputs go; never committed), each of which runs first, whole:
# so the run replays the saved corpus and the golden programs under the
# sanitizers before it fuzzes. It runs one process and stops at
# the first finding: a crash, a sanitizer report, an input that runs longer
# than the per-input timeout, a leak or too much memory. The exit status is
# then non-zero and the reproducer is in the build directory under
# fuzz-artifacts/.
#
# ORVANE_FUZZ_BUILD_DIR chooses the build directory (default build-fuzzer/).
#
# Where the build has the language server, its fuzzer (lsp_entry.cpp) runs
# after, for a fifth of the time (ORVANE_LSP_FUZZ_SECONDS to choose), from
# fuzz/lsp-corpus/ and what its earlier runs found (fuzz/lsp-corpus-work/).
#
# An input counts as hanging, or as slow, after 30 seconds: the slowest
# inputs (X running its own continuations many levels deep, again and again
# until the run's budget ends) take about a second on an idle machine, and
# CI fuzzes beside its other steps on a busy one.
# A build that already has the fuzzer (the sanitize preset's build-sanitize/,
# say) is used as it is configured.
set -euo pipefail
seconds=${1:-90}
timeout=30
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVANE_FUZZ_BUILD_DIR:-$root/build-fuzzer}
max_len=4096

if ! grep -q '^ORVANE_FUZZ:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null; then
  CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S "$root" -B "$build" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_FUZZ=ON -DORVANE_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target orvane_fuzz -j2

seeds="$build/fuzz-seeds"
artifacts="$build/fuzz-artifacts"
work="$root/fuzz/corpus-work"
rm -rf "$seeds"
mkdir -p "$artifacts" "$work"
"$root/fuzz/make_seed_corpus.sh" "$seeds"

before=$(find "$artifacts" -type f | wc -l)
status=0
# libFuzzer cuts the inputs it reads from its folders at -max_len; the longer
# ones run whole first, each once.
mapfile -d '' long_inputs < <(find "$work" "$root/fuzz/corpus" "$seeds" -type f \
                                   -size +"$max_len"c -print0)
if ((${#long_inputs[@]})); then
  "$build/fuzz/orvane_fuzz" -timeout="$timeout" -rss_limit_mb=2048 -artifact_prefix="$artifacts/" \
    "${long_inputs[@]}" 2>"$build/fuzz-long-inputs.log" ||
    { status=$?; tail -n 40 "$build/fuzz-long-inputs.log" >&2; }
  echo "run_fuzz.sh: ${#long_inputs[@]} inputs longer than $max_len bytes ran whole"
fi
# The first directory receives the new inputs; the others are only read.
if ((status == 0)); then
  "$build/fuzz/orvane_fuzz" -max_total_time="$seconds" -timeout="$timeout" \
    -report_slow_units="$timeout" \
    -rss_limit_mb=2048 -max_len="$max_len" -dict="$root/fuzz/orvane.dict" \
    -artifact_prefix="$artifacts/" -print_final_stats=1 \
    "$work" "$root/fuzz/corpus" "$seeds" || status=$?
fi
# The language server's fuzzer, where the build has it.
lsp_seconds=${ORVANE_LSP_FUZZ_SECONDS:-$((seconds / 5 > 0 ? seconds / 5 : 1))}
targets=$(cmake --build "$build" --target help)
if ((status == 0)) && [[ $targets == *orvane_lsp_fuzz* ]]; then
  cmake --build "$build" --target orvane_lsp_fuzz -j2
  mkdir -p "$root/fuzz/lsp-corpus-work"
  "$build/fuzz/orvane_lsp_fuzz" -max_total_time="$lsp_seconds" -timeout="$timeout" \
    -report_slow_units="$timeout" -rss_limit_mb=2048 -max_len="$max_len" \
    -artifact_prefix="$artifacts/" -print_final_stats=1 \
    "$root/fuzz/lsp-corpus-work" "$root/fuzz/lsp-corpus" || status=$?
  lsp_ran=yes
fi
after=$(find "$artifacts" -type f | wc -l)

if ((status != 0 || after != before)); then
  echo "run_fuzz.sh: the fuzzer found a fault (status $status); see $artifacts" >&2
  exit 1
fi
if [[ -n ${lsp_ran:-} ]]; then
  echo "run_fuzz.sh: no finding in $seconds seconds, nor in $lsp_seconds of the language server's"
else
  echo "run_fuzz.sh: no finding in $seconds seconds"
fi
