#!/usr/bin/env bash
# Every golden program and example, with its input, through the fuzzer's
# entry (fuzz/fuzz_entry.h): besides the fuzzer's own checks, each lesson is
# checked, each run traced, and a run that stops at an unknown label or an
# unset variable must stop where the checker reported it.
#
#   golden_through_fuzz_entry.sh REPLAY_BINARY
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
"$root/fuzz/make_seed_corpus.sh" "$seeds" >/dev/null
"$1" "$seeds"
