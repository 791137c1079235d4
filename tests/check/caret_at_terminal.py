#!/usr/bin/env python3
"""The checker at a terminal shows each finding's line with a caret under
its place; through a pipe it prints the findings alone.

    caret_at_terminal.py ORVANE

The checker runs on the slave side of a pseudo-terminal, as a person at a
console runs it, and what reaches the master side is compared whole; the
terminal's output newline translation is switched off, so that it is
exactly what the checker wrote.
"""
import os
import pty
import subprocess
import sys
import tempfile
import termios

LESSON = "C:$NOM=x\nT:\tÉlève, $NOM!\n"
FINDING = ("lesson.p:2:11: error: the reference `$NOM!` takes `!` into its "
           "name, as a name runs to the next blank; write `$NOM !` (the run "
           "stops with error 6 here) [reference-punctuation]\n")
SOURCE = "  T:\tÉlève, $NOM!\n    \t       ^~~~~\n"


def run_at_terminal(orvane, directory):
    master, slave = pty.openpty()
    attributes = termios.tcgetattr(slave)
    attributes[1] &= ~termios.OPOST
    termios.tcsetattr(slave, termios.TCSANOW, attributes)
    process = subprocess.Popen([orvane, "--check", "lesson.p"], cwd=directory,
                               stdin=slave, stdout=slave, stderr=subprocess.PIPE)
    os.close(slave)
    output = b""
    while True:
        try:
            chunk = os.read(master, 4096)
        except OSError:  # the slave side closed
            break
        if not chunk:
            break
        output += chunk
    os.close(master)
    _, errors = process.communicate(timeout=30)
    return process.returncode, output.decode(), errors.decode()


def main():
    orvane = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "lesson.p"), "w", encoding="utf-8") as lesson:
            lesson.write(LESSON)
        status, output, errors = run_at_terminal(orvane, directory)
        if (status, output, errors) != (1, FINDING + SOURCE, "1 error\n"):
            failures.append(f"at a terminal: {(status, output, errors)!r}")
        piped = subprocess.run([orvane, "--check", "lesson.p"], cwd=directory,
                               capture_output=True, text=True, timeout=30)
        if (piped.returncode, piped.stdout) != (1, FINDING):
            failures.append(f"through a pipe: {(piped.returncode, piped.stdout)!r}")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
