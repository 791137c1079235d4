# lib.sh - helpers shared by the fault scripts (sourced, not run).
#
# Each script takes the interpreter binary as its first argument, works in a
# temporary directory that is removed at exit, runs every case to its end
# and exits with 1 if any case failed, 0 otherwise.

set -u
binary=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/orvane-faults-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

pass() { echo "ok: $*"; }

# expect_file CASE EXPECTED_TEXT FILE: the file holds exactly the text
# (given as a printf format without arguments).
expect_file() {
  local name=$1 expected=$2 file=$3
  if cmp -s <(printf "$expected") "$file"; then
    return 0
  fi
  fail "$name: output differs (expected, actual):"
  diff -a <(printf "$expected") "$file" | cat -A | head -20
  return 1
}

# expect_status CASE EXPECTED ACTUAL
expect_status() {
  if [[ "$3" != "$2" ]]; then
    fail "$1: exit status $3, expected $2"
    return 1
  fi
}

# expect_no_stderr CASE FILE
expect_no_stderr() {
  if [[ -s "$2" ]]; then
    fail "$1: wrote to standard error:"
    head -5 "$2"
    return 1
  fi
}

finish() {
  if ((failures > 0)); then
    echo "$failures case(s) failed"
    exit 1
  fi
  exit 0
}
