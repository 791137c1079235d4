#!/usr/bin/env python3
"""Completes orvane command lines with Tab in an interactive bash, through
a pseudo-terminal, and reads the screen as a user does.

    terminal_test.py [COMPLETION_FILE]

Each case types the start of a command line and Tab (twice where several
completions are listed) in a folder of lessons, and names what the line or
the listing must then show, and what it must not.
"""
import os
import pty
import re
import select
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PROMPT = "READY> "

CASES = [
    # (typed, must show, must not show)
    ("orvane he\t", "orvane hello.p ", None),
    ("orvane less\t", "orvane lessons/", "orvane lessons/ "),
    ("orvane --ch\t", "orvane --check ", None),
    ("orvane lessons/\t", "orvane lessons/menu.p ", None),
    ("orvane \t\t", "quiz.p", "notes.txt"),
    ("orvane --seed \t\t", "orvane --seed ", "hello.p"),
    ("orvane --seed=\t\t", "orvane --seed=", "hello.p"),
    ("orvane --seed=4 he\t", "orvane --seed=4 hello.p ", None),
    ("orvane -tc hello.p q\t", "orvane -tc hello.p quiz.p ", None),
]


def read_settled(fd, quiet=0.4, limit=10.0):
    """Everything the terminal shows until it has been quiet a while."""
    chunks = []
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], quiet)
        if not ready:
            break
        try:
            data = os.read(fd, 4096)
        except OSError:
            break
        if not data:
            break
        chunks.append(data)
    return b"".join(chunks).decode("utf-8", "replace")


def screen_text(raw):
    """The text shown, without the terminal's control sequences and bells."""
    text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", raw)
    return text.replace("\x07", "").replace("\r", "")


def main():
    completion = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "orvane"))
    lessons = tempfile.mkdtemp()
    try:
        os.makedirs(os.path.join(lessons, "lessons"))
        for name in ["hello.p", "quiz.p", "notes.txt", "lessons/menu.p", "lessons/menu.txt"]:
            open(os.path.join(lessons, name), "w").close()

        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "dumb",
               "HOME": lessons, "INPUTRC": "/dev/null", "PS1": PROMPT}
        pid, fd = pty.fork()
        if pid == 0:
            os.chdir(lessons)
            os.execve(shutil.which("bash"), ["bash", "--norc", "--noprofile", "-i"], env)
        os.write(fd, ("source '%s'\n" % completion).encode())
        read_settled(fd)

        failures = 0
        for typed, shown, not_shown in CASES:
            os.write(fd, typed.encode())
            screen = screen_text(read_settled(fd))
            os.write(fd, b"\x15")  # Ctrl-U: the line is typed afresh for the next case
            read_settled(fd)
            ok = shown in screen and (not_shown is None or not_shown not in screen)
            if not ok:
                failures += 1
                print("FAIL completion at a terminal: %r shows %r" % (typed, screen))
        os.write(fd, b"exit\n")
        read_settled(fd)
        os.waitpid(pid, 0)
        print("completion at a terminal: %d passed, %d failed" % (len(CASES) - failures, failures))
        return 1 if failures else 0
    finally:
        shutil.rmtree(lessons)


if __name__ == "__main__":
    sys.exit(main())
