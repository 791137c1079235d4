#!/usr/bin/env bash
# Sessions recorded with --record from the standard input a shell gives:
# a pipe that runs out, /dev/null, and a regular file. Each session holds
# what the run showed, marks where the input ended while the lesson asked,
# and replays as passing with --test.
#
#   record_sessions.sh ORVANE_BINARY
source "$(dirname "$0")/../faults/lib.sh"

# expect_replay CASE LESSON SESSION: --test passes the session.
expect_replay() {
  if ! timeout 20 "$binary" --test "$2" "$3" > report 2>&1; then
    fail "$1: the session does not replay:"
    cat report
    return 1
  fi
}

printf 'A:\nT:got $ANSWER\nA:\nT:then [$ANSWER ]\n' > later.p
printf 'one\n' | timeout 20 "$binary" --record later.session later.p > out 2> err
status=$?
expect_status "a pipe that runs out" 0 "$status" &&
  expect_file "a pipe that runs out: the run" '\n> got one\n> then [ ]\n' out &&
  expect_no_stderr "a pipe that runs out" err &&
  expect_file "a pipe that runs out: the session" \
    'end-of-input ^D\n\n> one\ngot one\n> ^D\nthen [ ]\n' later.session &&
  expect_replay "a pipe that runs out" later.p later.session &&
  pass "a pipe that runs out"

printf 'T:x\nA:\n' > first.p
timeout 20 "$binary" --record first.session first.p < /dev/null > out 2> err
status=$?
expect_status "no input at all" 0 "$status" &&
  expect_file "no input at all: the session" \
    'end-of-input ^D\n\nx\n> ^D\n' first.session &&
  expect_replay "no input at all" first.p first.session &&
  pass "no input at all"

# From a regular file, --record reads the answers as a console gives them,
# as --answers does: the rest of the line after 42 is dropped, so that the
# session replays as the run went. A plain run reads on in the line.
printf 'A:#N\nA:\nT:#N [$ANSWER ]\n' > apples.p
printf '42 apples\npears\n' > apples.in
timeout 20 "$binary" apples.p < apples.in > plain 2> err
timeout 20 "$binary" --answers apples.in apples.p < /dev/null > answers 2>> err
timeout 20 "$binary" --record apples.session apples.p < apples.in > out 2>> err
status=$?
expect_status "a regular file" 0 "$status" &&
  expect_no_stderr "a regular file" err &&
  expect_file "a regular file: a plain run" '\n> > 42 [ apples ]\n' plain &&
  expect_file "a regular file: --answers" '\n> > 42 [pears ]\n' answers &&
  expect_file "a regular file: --record" '\n> > 42 [pears ]\n' out &&
  expect_file "a regular file: the session" \
    '\n> 42 apples\n> pears\n42 [pears ]\n' apples.session &&
  expect_replay "a regular file" apples.p apples.session &&
  pass "a regular file"

finish
