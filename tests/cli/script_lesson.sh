#!/usr/bin/env bash
# A lesson made executable runs as a script: its first line, "#!" and the
# interpreter, is skipped by the run, and options on that line reach it.
#
#   script_lesson.sh ORVANE_BINARY
source "$(dirname "$0")/../faults/lib.sh"

mkdir bin
ln -s "$binary" bin/orvane

printf '#!/usr/bin/env orvane\nT:Hello from a script\nA:$NAME\nT:Bye, $NAME .\n' > hello.p
chmod +x hello.p
printf 'Ada\n' | PATH="$work/bin:$PATH" timeout 20 ./hello.p > out 2> err
status=$?
expect_status "env script" 0 "$status" &&
  expect_file "env script" '\nHello from a script\n> Bye, Ada .\n' out &&
  expect_no_stderr "env script" err && pass "env script"

# The interpreter named with an option: the kernel passes the option first.
printf '#!%s --no-shell\nT:before\nS:echo this must not run\nT:after\n' \
  "$work/bin/orvane" > refuse.p
chmod +x refuse.p
timeout 20 ./refuse.p < /dev/null > out 2> err
status=$?
expect_status "script with an option" 14 "$status" &&
  expect_file "script with an option" \
    '\nbefore\norvane(3): Fatal Error - Shell commands are disabled\n' out &&
  expect_no_stderr "script with an option" err && pass "script with an option"

finish
