#!/usr/bin/env bash
# Profiles the interpreter on one benchmark program (the counting loop by
# default) and prints its hot spots.
#
#   bench/profile.sh [PROGRAM.p [INPUT]]
#   PROFILER=callgrind bench/profile.sh     force callgrind
#
# The default program is the counting loop of programs/loop.p with ten
# million passes (one million with callgrind, which runs some 50 times
# slower), so that the profile has enough samples.
# Uses perf (package linux-perf) when the kernel lets it sample, otherwise
# valgrind's callgrind on the same program. The Release binary is built with
# frame pointers and debug information into build-bench-prof, so that the
# call graph is complete; its code is otherwise that of the Release build.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$ROOT/build-bench-prof
OUT=$ROOT/build-bench/bench-results
INPUT=${2:-/dev/null}
mkdir -p "$OUT"
USE_PERF=0
if [ "${PROFILER:-perf}" = perf ] && command -v perf >/dev/null &&
   perf record -o /dev/null -q true 2>/dev/null; then
  USE_PERF=1
fi
if [ $# -ge 1 ]; then
  PROGRAM=$1
else
  PROGRAM=$OUT/profile-loop.p
  passes=1000000
  [ "$USE_PERF" = 1 ] && passes=10000000
  sed "s/1000000/$passes/g" "$ROOT/bench/programs/loop.p" > "$PROGRAM"
fi

if ! command -v perf >/dev/null && ! command -v valgrind >/dev/null; then
  SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq linux-perf valgrind >/dev/null
fi

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_TESTS=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O3 -DNDEBUG -g -fno-omit-frame-pointer" >/dev/null
cmake --build "$BUILD" -j2 --target orvane >/dev/null
ORVANE=$BUILD/orvane

echo "== profiling $ORVANE $PROGRAM"
if [ "$USE_PERF" = 1 ]; then
  echo "== perf stat"
  perf stat -- "$ORVANE" "$PROGRAM" < "$INPUT" 2>&1 >/dev/null | sed -n '/Performance/,$p'
  echo "== perf record: flat profile (self time)"
  perf record -q -F 4999 -g -o "$OUT/perf.data" -- "$ORVANE" "$PROGRAM" < "$INPUT" >/dev/null 2>&1
  perf report -i "$OUT/perf.data" --stdio --no-children --sort symbol \
    --percent-limit 1 -g none 2>/dev/null | grep -v '^#' | sed '/^$/d; s/ *- *- *$//' | head -30
  echo "== perf record: with callees (children)"
  perf report -i "$OUT/perf.data" --stdio --children --sort symbol \
    --percent-limit 4 -g none 2>/dev/null | grep -v '^#' | sed '/^$/d; s/ *- *- *$//' | head -30
else
  echo "== callgrind (perf cannot sample here, or PROFILER=callgrind)"
  valgrind --tool=callgrind --callgrind-out-file="$OUT/callgrind.out" \
    "$ORVANE" "$PROGRAM" < "$INPUT" >/dev/null 2>"$OUT/callgrind.log"
  callgrind_annotate "$OUT/callgrind.out" 2>/dev/null | head -40
  echo "== inclusive"
  callgrind_annotate --inclusive=yes "$OUT/callgrind.out" 2>/dev/null | head -40
fi
