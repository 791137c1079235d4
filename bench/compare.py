#!/usr/bin/env python3
"""Compares two builds of the interpreter on every benchmark lesson.

Usage: compare.py BASE NEW [--instructions] [--runs N] [--only NAME,...]

BASE and NEW are two `orvane` programs (a build before and after a change).
Each lesson is timed with both in one hyperfine run, so that both meet the
same machine; with --instructions, callgrind also counts the instructions
each executes, which do not depend on what else the machine is doing. The
lessons are bench/programs/*.p and those bench/gen.py --quick writes into a
temporary folder. Prints one Markdown table.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

BENCH = os.path.dirname(os.path.abspath(__file__))
LESSONS = ["loop", "calls", "strings", "match", "vars400", "labels4000",
           "labels16000", "big2", "big2-start", "big20", "big20-start"]


def lesson_paths(data):
    for name in LESSONS:
        for folder in (os.path.join(BENCH, "programs"), data):
            path = os.path.join(folder, name + ".p")
            if os.path.exists(path):
                answers = os.path.join(folder, name + ".in")
                yield name, path, answers if os.path.exists(answers) else None
                break


def instructions(program, lesson, answers):
    with open(answers or os.devnull, "rb") as stdin:
        run = subprocess.run(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
             program, lesson],
            stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            check=False)
    found = re.search(rb"Collected : (\d+)", run.stderr)
    if not found:
        sys.exit(f"compare.py: callgrind gave no count for {lesson}")
    return int(found.group(1))


def times(base, new, lesson, answers, runs):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        command = ["hyperfine", "--warmup", "2", "--runs", str(runs),
                   "--export-json", out.name]
        # Answers come through the shell, as Debian's hyperfine has no
        # --input; without them there is no shell to time.
        if answers:
            commands = [f"{program} {lesson} < {answers}" for program in (base, new)]
        else:
            command.append("-N")
            commands = [f"{program} {lesson}" for program in (base, new)]
        command += commands
        subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
        results = json.load(open(out.name))["results"]
    return [(r["median"], r["user"] + r["system"]) for r in results]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("base")
    parser.add_argument("new")
    parser.add_argument("--instructions", action="store_true")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--only", default="")
    args = parser.parse_args()
    only = set(filter(None, args.only.split(",")))
    with tempfile.TemporaryDirectory() as data:
        subprocess.run([sys.executable, os.path.join(BENCH, "gen.py"), data,
                        "--quick"], stdout=subprocess.DEVNULL, check=True)
        header = "| lesson | time base | time new | new/base | CPU new/base |"
        rule = "|---|---|---|---|---|"
        if args.instructions:
            header += " instructions base | instructions new | new/base |"
            rule += "---|---|---|"
        print(header)
        print(rule)
        for name, lesson, answers in lesson_paths(data):
            if only and name not in only:
                continue
            (base_time, base_cpu), (new_time, new_cpu) = times(
                args.base, args.new, lesson, answers, args.runs)
            row = (f"| {name} | {base_time * 1000:.1f} ms | "
                   f"{new_time * 1000:.1f} ms | {new_time / base_time:.2f} | "
                   f"{new_cpu / base_cpu:.2f} |")
            if args.instructions:
                before = instructions(args.base, lesson, answers)
                after = instructions(args.new, lesson, answers)
                row += f" {before:,} | {after:,} | {after / before:.3f} |"
            print(row, flush=True)


if __name__ == "__main__":
    main()
