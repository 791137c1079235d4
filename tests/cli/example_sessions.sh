#!/usr/bin/env bash
# example_sessions.sh - every example lesson keeps sessions that pass, and
# that between them run every statement and take every conditioner both
# ways (examples/sessions/LESSON/*.session).
#
#   example_sessions.sh ORVANE_BINARY SOURCE_DIR
#
# A conditioner that no run can take both ways is listed below with the
# reason, which README.md gives too; any other one-way conditioner, a
# statement never run, a failing session or a lesson without sessions
# fails the test.
set -u

binary=$1
source_dir=$2
cd "$source_dir" || exit 2

# LESSON -> the conditioners that go one way in every run.
declare -A one_way=(
  # #DEBUG is set to 1 on line 4 and never changed: the D statements show
  # how a conditioner switches dumps off, which a run of the lesson as it
  # stands never does.
  [inspect]=3
)

failed=0
fail() {
  echo "FAIL $*"
  failed=1
}

for lesson in examples/*.p; do
  name=$(basename "$lesson" .p)
  sessions=examples/sessions/$name
  if [[ ! -d $sessions ]]; then
    fail "$lesson: no sessions in $sessions"
    continue
  fi
  report=$("$binary" --test --coverage "$lesson" "$sessions")
  status=$?
  if ((status != 0)); then
    fail "$lesson: its sessions do not pass:"
    echo "$report"
    continue
  fi
  totals=$(grep "^$lesson: statements" <<< "$report")
  if [[ ! $totals =~ statements\ ([0-9]+)\ of\ ([0-9]+),\ conditions\ both\ ways\ ([0-9]+)\ of\ ([0-9]+) ]]; then
    fail "$lesson: no coverage totals in the report:"
    echo "$report"
    continue
  fi
  run=${BASH_REMATCH[1]} statements=${BASH_REMATCH[2]}
  both=${BASH_REMATCH[3]} conditions=${BASH_REMATCH[4]}
  if ((run != statements)); then
    fail "$lesson: the sessions run $run of its $statements statements:"
    grep "never run" <<< "$report"
  fi
  if ((conditions - both != ${one_way[$name]:-0})); then
    fail "$lesson: $((conditions - both)) conditioners go one way only, expected ${one_way[$name]:-0}:"
    grep "conditioner never" <<< "$report"
  fi
done
if ((failed == 0)); then
  echo "every example's sessions pass and reach all they should"
fi
exit $failed
