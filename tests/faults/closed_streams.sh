#!/usr/bin/env bash
# Standard input or output closed, or a pipe that its reader leaves early:
# the run must end on its own, with the status its program gives, and write
# nothing to standard error.
#
#   closed_streams.sh ORVANE_BINARY
source "$(dirname "$0")/lib.sh"

# A lesson that asks while its input is closed: every answer is empty, as at
# the end of input, and nothing else can stand in for standard input.
printf 'T:Name?\nA:$NAME\nT:Hello $NAME .\nA:#AGE\nT:Age #AGE\nA:\nT:Answer $ANSWER .\n' > ask.p
asked='\nName?\n> Hello  .\n> Age 0\n> Answer  .\n'

timeout 20 "$binary" ask.p <&- > out 2> err
status=$?
expect_status "input closed" 0 "$status" &&
  expect_file "input closed" "$asked" out && expect_no_stderr "input closed" err &&
  pass "input closed"

# The same with the input at its end from the start.
timeout 20 "$binary" ask.p < /dev/null > out 2> err
status=$?
expect_status "input empty" 0 "$status" &&
  expect_file "input empty" "$asked" out && expect_no_stderr "input empty" err &&
  pass "input empty"

# A lesson whose output is far larger than any buffer, once with a normal
# end and once ending with fatal error 6.
cat > chatty.p <<'P'
C:#N=0
*LOOP
C:#N=#N+1
T:line #N of a lesson whose output nobody reads
J(#N<100000):*LOOP
T:done
P
{ cat chatty.p; printf 'T:$MISSING\n'; } > chatty_fatal.p

timeout 60 "$binary" chatty.p >&- 2> err
status=$?
expect_status "output closed" 0 "$status" && expect_no_stderr "output closed" err &&
  pass "output closed"

timeout 60 "$binary" chatty_fatal.p >&- 2> err
status=$?
expect_status "output closed, fatal error" 6 "$status" &&
  expect_no_stderr "output closed, fatal error" err &&
  pass "output closed, fatal error"

timeout 60 "$binary" ask.p <&- >&- 2> err
status=$?
expect_status "input and output closed" 0 "$status" &&
  expect_no_stderr "input and output closed" err &&
  pass "input and output closed"

# A reader that takes one byte and leaves. The run may end by SIGPIPE (141)
# or by running to its end (0); it must not keep running (124, the timeout).
timeout 60 "$binary" chatty.p 2> err | head -c1 > out
status=${PIPESTATUS[0]}
if [[ "$status" != 0 && "$status" != 141 ]]; then
  fail "broken pipe: exit status $status, expected 0 or 141"
else
  expect_file "broken pipe" '\n' out && expect_no_stderr "broken pipe" err &&
    pass "broken pipe (status $status)"
fi

# The same with SIGPIPE ignored, as some supervisors start their children:
# every write then fails, and the run goes on to its normal end.
(trap '' PIPE; exec timeout 60 "$binary" chatty.p 2> err) | head -c1 > out
status=${PIPESTATUS[0]}
expect_status "broken pipe, SIGPIPE ignored" 0 "$status" &&
  expect_file "broken pipe, SIGPIPE ignored" '\n' out &&
  expect_no_stderr "broken pipe, SIGPIPE ignored" err &&
  pass "broken pipe, SIGPIPE ignored"

finish
