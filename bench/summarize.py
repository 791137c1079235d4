#!/usr/bin/env python3
"""Prints the benchmark results of one run as Markdown tables.

Usage: summarize.py RESULTS-DIR

Reads groups.tsv, the hyperfine JSON of every group, meta.json, verify.tsv
and memory.tsv, as bench/run.sh leaves them in RESULTS-DIR.
"""

import json
import os
import statistics
import sys

# The peers' columns, in this order whichever groups ran (a peer not named
# here comes after them).
PEER_ORDER = ["yabasic", "regina", "python3", "lua"]


def read_tsv(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f if line.strip()]


def fmt_time(seconds):
    if seconds >= 1:
        return f"{seconds:.3f} s"
    return f"{seconds * 1000:.1f} ms"


def fmt_unit(seconds):
    ns = seconds * 1e9
    if ns >= 10000:
        return f"{ns / 1000:.1f} µs"
    if ns >= 10:
        return f"{ns:.0f} ns"
    return f"{ns:.2f} ns"


def medians(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    result = []
    for r in data["results"]:
        times = r["times"]
        result.append((r["command"], statistics.median(times), r["user"] + r["system"], len(times)))
    return result


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    out = sys.argv[1]
    meta = json.load(open(os.path.join(out, "meta.json"), encoding="utf-8"))
    groups = read_tsv(os.path.join(out, "groups.tsv"))
    verified = {}
    for group, name, status, _value in read_tsv(os.path.join(out, "verify.tsv")):
        verified[(group, name)] = status

    peers = [g for g in groups if g[1] == "peers"]
    scaling = [g for g in groups if g[1] == "scaling"]
    peer_names = []
    for group, *_ in peers:
        for name, *_ in medians(os.path.join(out, f"{group}.json"))[1:]:
            if name not in peer_names:
                peer_names.append(name)
    peer_names.sort(key=lambda p: PEER_ORDER.index(p) if p in PEER_ORDER else len(PEER_ORDER))

    if peers:
        print("### The interpreter beside its peers")
        print()
        print("Median wall time of each program; *orvane ÷ peer* below 1 means orvane is faster.")
        print()
        head = ["benchmark", "orvane", "per unit"]
        for p in peer_names:
            head += [p, f"orvane ÷ {p}"]
        print("| " + " | ".join(head) + " |")
        print("|" + "---|" * len(head))
        for group, _kind, per, unit, title in peers:
            rows = medians(os.path.join(out, f"{group}.json"))
            ref_name, ref, *_ = rows[0]
            cells = [f"**{group}**: {title}", fmt_time(ref)]
            cells.append(f"{fmt_unit(ref / float(per))}/{unit}" if unit != "run" else "")
            by_name = {r[0]: r for r in rows}
            for p in peer_names:
                if p in by_name:
                    mark = "" if verified.get((group, p), "same") == "same" else " (output differs!)"
                    cells += [fmt_time(by_name[p][1]) + mark, f"{ref / by_name[p][1]:.2f}"]
                else:
                    cells += ["–", "–"]
            print("| " + " | ".join(cells) + " |")
        print()
        print("CPU time (user + system, mean of the runs) of the same runs, which a busy machine")
        print("disturbs less than wall time:")
        print()
        head = ["benchmark", "orvane CPU"]
        for p in peer_names:
            head += [f"{p} CPU", f"orvane ÷ {p}"]
        print("| " + " | ".join(head) + " |")
        print("|" + "---|" * len(head))
        for group, *_ in peers:
            rows = medians(os.path.join(out, f"{group}.json"))
            ref = rows[0][2]
            by_name = {r[0]: r for r in rows}
            cells = [group, fmt_time(ref)]
            for p in peer_names:
                if p in by_name:
                    cells += [fmt_time(by_name[p][2]), f"{ref / by_name[p][2]:.2f}"]
                else:
                    cells += ["–", "–"]
            print("| " + " | ".join(cells) + " |")
        print()

    if scaling:
        print("### Scaling: the work doubles, the time per statement should not grow")
        print()
        print("| group | program | lines read | file size | median | per statement | ÷ first |")
        print("|---|---|---|---|---|---|---|")
        for group, _kind, _per, unit, title in scaling:
            rows = medians(os.path.join(out, f"{group}.json"))
            first = None
            for name, median, *_ in rows:
                m = meta[name]
                if unit == "byte":
                    work = m["bytes"]
                    per_text = f"{median / work * 1e9 * 1024 * 1024 / 1e6:.2f} ms/MiB"
                else:
                    work = m["statements"]
                    per_text = fmt_unit(median / work)
                per = median / work
                if first is None:
                    first = per
                size = m.get("bytes")
                size_text = f"{size / 1024 / 1024:.1f} MiB" if size else ""
                print(f"| {title} | {name} | {m['statements']:,} | {size_text} | {fmt_time(median)} | "
                      f"{per_text} | {per / first:.2f} |")
        print()

    memory = read_tsv(os.path.join(out, "memory.tsv"))
    if memory:
        print("### Peak memory (maximum resident set size)")
        print()
        print("| program | file | file size | peak RSS |")
        print("|---|---|---|---|")
        for name, file, size, kb in memory:
            print(f"| {name} | {file} | {int(size) / 1024 / 1024:.1f} MiB | {int(kb) / 1024:.1f} MiB |")
        print()

    bad = [(g, n) for (g, n), s in verified.items() if s not in ("ref", "same")]
    if bad:
        print("**Outputs that differ from the interpreter's:** " + ", ".join(f"{g}/{n}" for g, n in bad))
    else:
        print("Every peer gave the same checked output as the interpreter (see verify.tsv).")


if __name__ == "__main__":
    main()
