#!/usr/bin/env bash
# Builds a Release interpreter into build-bench, installs the tools and peers
# that are missing, checks that every benchmark program gives the same result
# as its peers, times them side by side with hyperfine and prints medians,
# ratios, times per statement and peak memory.
#
#   bench/run.sh            full run (about 4 to 10 minutes on 2 cores)
#   bench/run.sh --quick    fewer runs and smaller inputs (about 3 minutes)
#   bench/run.sh --only loop,calls   only the named groups (see GROUPS below)
#   bench/run.sh --smoke    each program run once, on the smaller inputs, and
#                           its result compared with its peers' (nothing
#                           timed): status 1 when any differs
#   bench/run.sh --build DIR   the interpreter of an existing build (its
#                           `orvane` target is brought up to date), instead
#                           of a build of its own in build-bench
#
# Results go to BUILD/bench-results/: one hyperfine JSON per group,
# verify.tsv, memory.tsv and results.md (the tables that are printed).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BENCH=$ROOT/bench
PROGRAMS=$BENCH/programs
BUILD=$ROOT/build-bench
DATA=$BUILD/bench-data
OUT=$BUILD/bench-results
PY=/usr/bin/python3
LUA=lua5.4

QUICK=0
SMOKE=0
ONLY=""
while [ $# -gt 0 ]; do
  case "$1" in
    --quick) QUICK=1 ;;
    --smoke) SMOKE=1; QUICK=1 ;;
    --only) ONLY=",$2,"; shift ;;
    --build) BUILD=$(realpath -m "$2"); DATA=$BUILD/bench-data; OUT=$BUILD/bench-results; shift ;;
    -h|--help) sed -n '2,19p' "$0"; exit 0 ;;
    *) echo "run.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
if [ "$QUICK" = 1 ]; then RUNS=3; HEAVY_RUNS=2; WARMUP=1; else RUNS=10; HEAVY_RUNS=5; WARMUP=2; fi

# --- tools -------------------------------------------------------------------
need_packages=()
[ "$SMOKE" = 1 ] || command -v hyperfine >/dev/null || need_packages+=(hyperfine)
command -v yabasic >/dev/null || need_packages+=(yabasic)
command -v regina >/dev/null || need_packages+=(regina-rexx)
[ -x "$PY" ] || need_packages+=(python3)
command -v "$LUA" >/dev/null || need_packages+=(lua5.4)
[ "$SMOKE" = 1 ] || [ -x /usr/bin/time ] || need_packages+=(time)
command -v cmake >/dev/null || need_packages+=(cmake)
if [ ${#need_packages[@]} -gt 0 ]; then
  echo "== installing ${need_packages[*]}"
  SUDO=""
  [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need_packages[@]}" >/dev/null
fi

# --- build and generate --------------------------------------------------------
echo "== building $BUILD/orvane (Release)"
[ -f "$BUILD/CMakeCache.txt" ] ||
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DORVANE_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j2 --target orvane >/dev/null
ORVANE=$BUILD/orvane

gen_flags=()
[ "$QUICK" = 1 ] && gen_flags+=(--quick)
stamp="$DATA/.generated${gen_flags[*]:+-quick}"
if [ ! -f "$stamp" ] || [ "$BENCH/gen.py" -nt "$stamp" ]; then
  echo "== generating programs into $DATA"
  rm -rf "$DATA"
  "$PY" "$BENCH/gen.py" "$DATA" "${gen_flags[@]}"
  touch "$stamp"
fi

mkdir -p "$OUT"
rm -rf "$OUT"/*.json "$OUT/groups.tsv" "$OUT/verify.tsv" "$OUT/memory.tsv" "$OUT/outputs"
mkdir -p "$OUT/outputs"
cp "$DATA/meta.json" "$OUT/meta.json"

# --- helpers -------------------------------------------------------------------
# Each command is "NAME|COMMAND LINE"; the first one is the interpreter and is
# the reference that the others are compared with.
selected() { [ -z "$ONLY" ] || [[ "$ONLY" == *",$1,"* ]]; }

# The output of a command line (standard output and error), run only the
# first time it is asked for: a program that two groups share runs once.
output_of() {
  local saved
  saved="$OUT/outputs/$(printf '%s' "$1" | md5sum | cut -c1-32)"
  [ -f "$saved" ] || sh -c "$1" > "$saved" 2>&1 < /dev/null
  cat "$saved"
}

# Prints the part of a program's output that must agree with its peers.
#   last: the last non-empty line; full: everything but the interpreter's
#   start-up line; none: nothing (the start-up only programs print nothing);
#   expected: the last non-empty line, which must be the result that gen.py
#   computed for the program named NAME.
checked_output() {
  local mode=$1 name=$2 cmd=$3
  case $mode in
    last|expected) output_of "$cmd" | sed '/^$/d' | tail -n 1 ;;
    full)
      if [ "$name" = orvane ]; then output_of "$cmd" | sed 1d | md5sum
      else output_of "$cmd" | md5sum; fi ;;
    none) echo - ;;
  esac
}

verify() {
  local group=$1 mode=$2; shift 2
  local reference="" entry name cmd got
  for entry in "$@"; do
    name=${entry%%|*}; cmd=${entry#*|}
    got=$(checked_output "$mode" "$name" "$cmd")
    if [ "$mode" = expected ]; then
      reference=$("$PY" -c "import json; print(json.load(open('$DATA/meta.json'))['$name']['expected'])")
      if [ "$got" = "$reference" ]; then
        printf '%s\t%s\tsame\t%s\n' "$group" "$name" "$got" >> "$OUT/verify.tsv"
      else
        printf '%s\t%s\tDIFFERENT\t%s\n' "$group" "$name" "$got" >> "$OUT/verify.tsv"
        echo "!! $group: $name gives '$got', expected '$reference'" >&2
      fi
    elif [ -z "$reference" ]; then
      reference=$got
      printf '%s\t%s\tref\t%s\n' "$group" "$name" "$got" >> "$OUT/verify.tsv"
    elif [ "$got" = "$reference" ]; then
      printf '%s\t%s\tsame\t%s\n' "$group" "$name" "$got" >> "$OUT/verify.tsv"
    else
      printf '%s\t%s\tDIFFERENT\t%s\n' "$group" "$name" "$got" >> "$OUT/verify.tsv"
      echo "!! $group: $name gives '$got', the interpreter '$reference'" >&2
    fi
  done
}

# bench GROUP KIND RUNS CHECK PER UNIT TITLE -- NAME|CMD ...
#   KIND peers: one program and its peers; PER is the work done (passes or
#   statements) for the time per unit. KIND scaling: sizes of one program,
#   named after their meta.json entry, whose statement count gives PER.
bench() {
  local group=$1 kind=$2 runs=$3 check=$4 per=$5 unit=$6 title=$7; shift 8
  selected "$group" || return 0
  echo "== $group: $title"
  verify "$group" "$check" "$@"
  [ "$SMOKE" = 1 ] && return 0
  local args=() entry
  for entry in "$@"; do args+=(-n "${entry%%|*}" "${entry#*|}"); done
  hyperfine --style basic --warmup "$WARMUP" --runs "$runs" \
    --export-json "$OUT/$group.json" "${args[@]}" > "$OUT/$group.log" 2>&1
  printf '%s\t%s\t%s\t%s\t%s\n' "$group" "$kind" "$per" "$unit" "$title" >> "$OUT/groups.tsv"
}

meta() { "$PY" -c "import json,sys; print(json.load(open('$DATA/meta.json'))['$1']['statements'])"; }

P=$PROGRAMS
D=$DATA
cd "$D"

# --- programs and their peers --------------------------------------------------
bench loop peers "$RUNS" last 1000000 pass "counting loop, 1,000,000 passes" -- \
  "orvane|$ORVANE $P/loop.p" "yabasic|yabasic $P/loop.yab" \
  "regina|regina $P/loop.rexx" "python3|$PY $P/loop.py" "lua|$LUA $P/loop.lua"
bench loop-local peers "$RUNS" last 1000000 pass "the same loop beside Lua with a local variable (reference only)" -- \
  "orvane|$ORVANE $P/loop.p" "lua|$LUA $P/loop_local.lua"
bench strings peers "$RUNS" full 200000 pass "string building and T with interpolation, 200,000 lines" -- \
  "orvane|$ORVANE $P/strings.p" "yabasic|yabasic $P/strings.yab" \
  "regina|regina $P/strings.rexx" "python3|$PY $P/strings.py" "lua|$LUA $P/strings.lua"
bench calls peers "$RUNS" last 200000 pass "U/E: two nested calls per pass, 200,000 passes" -- \
  "orvane|$ORVANE $P/calls.p" "yabasic|yabasic $P/calls.yab" \
  "regina|regina $P/calls.rexx" "python3|$PY $P/calls.py" "lua|$LUA $P/calls.lua"
bench match peers "$RUNS" last "$(meta match)" statement "A from a file, then M against 150 words in 8 lists" -- \
  "orvane|$ORVANE $D/match.p < $D/match.in" "yabasic|yabasic $D/match.yab < $D/match.in" \
  "regina|regina $D/match.rexx < $D/match.in" "python3|$PY $D/match.py < $D/match.in" \
  "lua|$LUA $D/match.lua < $D/match.in"
bench vars peers "$RUNS" last "$(meta vars400)" statement "400 numeric variables updated in a loop" -- \
  "orvane|$ORVANE $D/vars400.p" "yabasic|yabasic $D/vars400.yab" \
  "regina|regina $D/vars400.rexx" "python3|$PY $D/vars400.py" "lua|$LUA $D/vars400.lua"
bench labels peers "$HEAVY_RUNS" last "$(meta labels4000)" statement "4000 labels, every jump goes far across the file" -- \
  "orvane|$ORVANE $D/labels4000.p" "yabasic|yabasic $D/labels4000.yab" \
  "regina|regina $D/labels4000.rexx" "lua|$LUA $D/labels4000.lua"
bench big2 peers "$HEAVY_RUNS" full "$(meta big2)" statement "a 2 MB lesson run end to end" -- \
  "orvane|$ORVANE $D/big2.p" "yabasic|yabasic $D/big2.yab" "regina|regina $D/big2.rexx" \
  "lua|$LUA $D/big2.lua"
bench big2-start peers "$HEAVY_RUNS" none 1 run "the same 2 MB lesson ending on its first line (start-up, pre-scan)" -- \
  "orvane|$ORVANE $D/big2-start.p" "yabasic|yabasic $D/big2-start.yab" "regina|regina $D/big2-start.rexx" \
  "lua|$LUA $D/big2-start.lua"
bench big20 peers "$HEAVY_RUNS" full "$(meta big20)" statement "a 20 MB lesson run end to end (yabasic needs minutes here)" -- \
  "orvane|$ORVANE $D/big20.p" "regina|regina $D/big20.rexx" "lua|$LUA $D/big20.lua"
bench big20-start peers "$HEAVY_RUNS" none 1 run "the same 20 MB lesson ending on its first line" -- \
  "orvane|$ORVANE $D/big20-start.p" "regina|regina $D/big20-start.rexx" "lua|$LUA $D/big20-start.lua"

# --- scaling: double the work's size, the time per statement should stay flat --
bench scale-vars scaling "$RUNS" expected 0 statement "variables: 200, 400, 800 (same number of statements)" -- \
  "vars200|$ORVANE $D/vars200.p" "vars400|$ORVANE $D/vars400.p" "vars800|$ORVANE $D/vars800.p"
bench scale-labels scaling "$HEAVY_RUNS" expected 0 statement "labels: 500 to 64000 (same number of jumps)" -- \
  "labels500|$ORVANE $D/labels500.p" "labels1000|$ORVANE $D/labels1000.p" "labels2000|$ORVANE $D/labels2000.p" \
  "labels4000|$ORVANE $D/labels4000.p" "labels8000|$ORVANE $D/labels8000.p" \
  "labels16000|$ORVANE $D/labels16000.p" "labels32000|$ORVANE $D/labels32000.p" \
  "labels64000|$ORVANE $D/labels64000.p"
bench scale-big scaling "$HEAVY_RUNS" expected 0 statement "file size: 10, 20, 40 MB run end to end" -- \
  "big10|$ORVANE $D/big10.p" "big20|$ORVANE $D/big20.p" "big40|$ORVANE $D/big40.p"
bench scale-start scaling "$HEAVY_RUNS" none 0 byte "file size: 10, 20, 40 MB, start-up and pre-scan only" -- \
  "big10-start|$ORVANE $D/big10-start.p" "big20-start|$ORVANE $D/big20-start.p" \
  "big40-start|$ORVANE $D/big40-start.p"

rm -rf "$OUT/outputs"
if [ "$SMOKE" = 1 ]; then
  results=$(wc -l < "$OUT/verify.tsv")
  if grep -q DIFFERENT "$OUT/verify.tsv"; then
    echo "bench: smoke run: results differ (see above and $OUT/verify.tsv)" >&2
    exit 1
  fi
  echo "bench: smoke run: all $results results agree"
  exit 0
fi

# --- peak memory -------------------------------------------------------------------
if selected memory; then
  echo "== memory: peak resident set size"
  peak() {  # NAME PROGRAM-FILE COMMAND...
    local name=$1 file=$2; shift 2
    local kb
    kb=$(/usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1)
    printf '%s\t%s\t%s\t%s\n' "$name" "$(basename "$file")" "$(stat -c %s "$file")" "$kb" >> "$OUT/memory.tsv"
  }
  for mb in 1 2 10 20 40; do peak orvane "$D/big$mb.p" "$ORVANE" "$D/big$mb.p"; done
  for n in 1000 8000; do peak orvane "$D/labels$n.p" "$ORVANE" "$D/labels$n.p"; done
  for mb in 1 2; do peak yabasic "$D/big$mb.yab" yabasic "$D/big$mb.yab"; done
  for mb in 1 2 20; do peak regina "$D/big$mb.rexx" regina "$D/big$mb.rexx"; done
  for mb in 1 2 20; do peak lua "$D/big$mb.lua" "$LUA" "$D/big$mb.lua"; done
fi

echo
"$PY" "$BENCH/summarize.py" "$OUT" | tee "$OUT/results.md"
