#!/usr/bin/env bash
# Program files that cannot be opened or cannot be read.
#
#   program_file_faults.sh ORVANE_BINARY
source "$(dirname "$0")/lib.sh"

# run_case NAME EXPECTED_STATUS EXPECTED_OUTPUT ARGUMENT...
run_case() {
  local name=$1 expected_status=$2 expected=$3
  shift 3
  timeout 20 "$binary" "$@" < /dev/null > out 2> err
  local status=$?
  expect_status "$name" "$expected_status" "$status" &&
    expect_file "$name" "$expected" out && expect_no_stderr "$name" err &&
    pass "$name"
}

# A file without read permission. Root reads it all the same, so the case
# means nothing there.
printf 'T:secret\n' > locked.p
chmod 000 locked.p
if [[ $(id -u) == 0 ]]; then
  echo "skip: unreadable file (running as root, which reads it anyway)"
else
  run_case "unreadable file" 2 "\norvane(0): Fatal Error - Can't open file \`locked.p.p'\n" locked.p
fi

# A path that runs through a regular file cannot be opened by anyone.
printf 'T:hi\n' > plain.p
run_case "path through a file" 2 \
  "\norvane(0): Fatal Error - Can't open file \`plain.p/lesson.p'\n" plain.p/lesson

# A name that is a directory gives way to the same name with ".p".
mkdir lesson
printf 'T:from the file\n' > lesson.p
run_case "directory with a .p twin" 0 '\nfrom the file\n' lesson

# An empty device reads as an empty program.
run_case "empty device" 0 '\n' /dev/null

# A FIFO opens once a writer comes, but a program file must allow reading at
# a position, which a FIFO does not: error 12, before any line is counted.
mkfifo lesson.fifo
timeout 20 sh -c 'printf "T:through a fifo\n" > lesson.fifo' &
writer=$!
run_case "FIFO" 12 "\norvane(0): Fatal Error - Can't read file \`lesson.fifo'\n" lesson.fifo
kill "$writer" 2> /dev/null
wait "$writer" 2> /dev/null

# A FIFO that nobody writes to must not make the start wait forever.
mkfifo lonely.fifo
run_case "FIFO without a writer" 12 "\norvane(0): Fatal Error - Can't read file \`lonely.fifo'\n" lonely.fifo

finish
