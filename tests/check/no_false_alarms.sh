#!/usr/bin/env bash
# The checker gives no error for a lesson whose run ends well: every golden
# lesson that a run ends with status 0 (the README's among them, but not
# the checker's own cases) and every example is checked, and an error
# finding fails the test.
#
#   no_false_alarms.sh ORVANE SOURCE_DIR
set -u
orvane=$1
source_dir=$2
failed=0
checked=0

runs_to_the_end() {  # runs_to_the_end LESSON: its golden case ends with 0
  local case=${1%.p}
  [[ -f $case.args ]] && grep -q -- '--check\|-c\b' "$case.args" && return 1
  [[ ! -f $case.status ]] || [[ $(<"$case.status") == 0 ]]
}

shopt -s nullglob globstar
for lesson in "$source_dir"/tests/golden/**/*.p "$source_dir"/examples/*.p; do
  [[ $lesson == */golden/check/* ]] && continue
  runs_to_the_end "$lesson" || continue
  checked=$((checked + 1))
  errors=$("$orvane" --check --warnings=none -- "$lesson" 2>/dev/null)
  if [[ -n $errors ]]; then
    echo "FAIL: a lesson that runs to its end has errors:"
    echo "$errors"
    failed=1
  fi
done
echo "checked $checked lessons"
((checked > 0)) || { echo "FAIL: no lessons found under $source_dir"; exit 1; }
exit $failed
