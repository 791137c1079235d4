#!/usr/bin/env python3
"""Writes the generated benchmark programs and their peers.

Usage: gen.py OUTDIR [--quick]

For every generated benchmark it writes NAME.p (the lesson), NAME.yab
(yabasic), NAME.rexx (Regina REXX) and, where the language allows the same
shape, NAME.py (CPython) and NAME.lua (Lua 5.4), plus NAME.in when the
lesson reads answers. It also writes meta.json with, for every program, the
number of program lines the interpreter reads and dispatches during the run
("statements"), so that the summary can give a time per statement.

Every program here keeps to the dialect's limits: lines of at most 128
characters, string values of at most 80 characters, integer values that fit
in 32 bits (and under 1e9, where REXX would switch to exponent notation).
"""

import json
import os
import sys

MAX_LINE = 128
# Lua 5.4 compiles a chunk with at most 32767 labels and at most 32767
# gotos waiting for their label (every page's goto done waits to the end),
# so the labels lessons of more labels have no Lua version.
LUA_MAX_LABELS = 32000


class Program:
    """A PILOT program together with its peers, built line by line."""

    def __init__(self):
        self.p = []
        self.yab = []
        self.rexx = []
        self.py = []
        self.lua = []

    def write(self, outdir, name, with_py, with_lua):
        for ext, lines in (("p", self.p), ("yab", self.yab), ("rexx", self.rexx)):
            write_lines(os.path.join(outdir, f"{name}.{ext}"), lines)
        if with_py:
            write_lines(os.path.join(outdir, f"{name}.py"), self.py)
        if with_lua:
            write_lines(os.path.join(outdir, f"{name}.lua"), self.lua)


def write_lines(path, lines):
    for line in lines:
        if path.endswith(".p") and len(line) > MAX_LINE:
            raise SystemExit(f"{path}: line longer than {MAX_LINE}: {line!r}")
    with open(path, "w", encoding="ascii") as out:
        out.write("\n".join(lines))
        out.write("\n")


# ---------------------------------------------------------------------------
# M over a long word list, answers read with A from a file
# ---------------------------------------------------------------------------

def make_words(count):
    """Deterministic pronounceable words, all distinct, 4 to 7 letters."""
    consonants = "bdfgklmnprstvz"
    vowels = "aeiou"
    words = []
    seen = set()
    state = 12345
    while len(words) < count:
        state = (state * 1103515245 + 12345) % 2147483648
        syllables = 2 + (state >> 16) % 2
        word = ""
        x = state
        for _ in range(syllables):
            x = (x * 69069 + 1) % 4294967296
            word += consonants[(x >> 8) % len(consonants)]
            word += vowels[(x >> 20) % len(vowels)]
        if (state >> 24) % 3 == 0:
            word += consonants[(state >> 4) % len(consonants)]
        if word not in seen:
            seen.add(word)
            words.append(word)
    return words


def pack_lists(words, width):
    lists, current = [], []
    for word in words:
        if current and len("M:" + " ".join(current + [word])) > width:
            lists.append(current)
            current = []
        current.append(word)
    if current:
        lists.append(current)
    return lists


def gen_match(outdir, answers, meta):
    words = make_words(150)
    lists = pack_lists(words, 120)
    index = {w.upper(): i + 1 for i, w in enumerate(words)}
    # The answers: words of the lists in all cases, and misses.
    lines = []
    span = len(words) + len(words) // 3
    for i in range(answers):
        k = (i * 37 + 11) % span
        if k < len(words):
            word = words[k]
            if i % 3 == 0:
                word = word.upper()
            elif i % 3 == 1:
                word = word.capitalize()
            lines.append(word)
        else:
            lines.append(f"zq{k}")
    write_lines(os.path.join(outdir, "match.in"), lines)

    # Lines read per answer: A, then C, M, JY per list tried; on a hit the
    # two lines after *HIT and the *NEXT label line it falls onto; on a miss
    # J:*NEXT. Then C, J.
    statements = 5  # R, C, C, C, T: (the final T:#HITS #SUM is added below)
    hits = total = 0
    for answer in lines:
        found = index.get(answer.upper(), 0)
        per = 1
        if found:
            tried = 0
            start = 0
            for j, lst in enumerate(lists):
                if found <= start + len(lst):
                    tried = j + 1
                    break
                start += len(lst)
            per += 3 * tried + 3
            hits += 1
            total += found
        else:
            per += 3 * len(lists) + 1
        statements += per + 2
    statements += 1
    expected = f"{hits} {total}"

    prog = Program()
    prog.p += [
        f"R:Answer matching: every answer is checked against {len(words)} words in {len(lists)} lists",
        "C:#I=0",
        "C:#HITS=0",
        "C:#SUM=0",
        "*ASK",
        "A:$REPLY",
    ]
    base = 0
    for lst in lists:
        prog.p += [f"C:#BASE={base}", "M:" + " ".join(lst), "JY:*HIT"]
        base += len(lst)
    prog.p += [
        "J:*NEXT",
        "*HIT",
        "C:#HITS=#HITS+1",
        "C:#SUM=#SUM+#BASE+#WHICH",
        "*NEXT",
        "C:#I=#I+1",
        f"J(#I<{answers}):*ASK",
        "T:",
        "T:#HITS #SUM",
    ]

    prog.yab += [f"rem Answer matching against {len(words)} words"]
    prog.yab.append(f"dim w$({len(words)})")
    for i, word in enumerate(words):
        prog.yab.append(f'w$({i + 1})="{word.upper()}"')
    prog.yab += [
        "i=0", "hits=0", "sum=0",
        "label ask",
        'line input "" a$',
        "u$=upper$(a$)",
        "found=0",
        f"for k=1 to {len(words)}",
        "  if u$=w$(k) then",
        "    found=k",
        "    break",
        "  endif",
        "next k",
        "if found>0 then",
        "  hits=hits+1",
        "  sum=sum+found",
        "endif",
        "i=i+1",
        f"if i<{answers} goto ask",
        'print ""',
        'print str$(hits,"%1.0f")+" "+str$(sum,"%1.0f")',
    ]

    prog.rexx += [f"/* Answer matching against {len(words)} words in {len(lists)} lists */"]
    for j, lst in enumerate(lists):
        prog.rexx.append(f"list.{j + 1}='" + " ".join(w.upper() for w in lst) + "'")
    prog.rexx += ["i=0", "hits=0", "sum=0", "ask:", "a=linein()", "u=translate(a)"]
    base = 0
    for j, lst in enumerate(lists):
        prog.rexx += [f"base={base}", f"k=wordpos(u,list.{j + 1})", "if k>0 then signal hit"]
        base += len(lst)
    prog.rexx += [
        "signal nxt",
        "hit:",
        "hits=hits+1",
        "sum=sum+base+k",
        "nxt:",
        "i=i+1",
        f"if i<{answers} then signal ask",
        "say ''",
        "say hits sum",
    ]

    prog.py += [
        "# Answer matching against word lists, answers from standard input",
        "import sys",
        "lists = [",
    ]
    for lst in lists:
        prog.py.append("    [" + ", ".join(f'"{w.upper()}"' for w in lst) + "],")
    prog.py += [
        "]",
        "readline = sys.stdin.readline",
        "i = hits = total = 0",
        "while True:",
        "    sys.stdout.write('> ')",
        "    u = readline().rstrip('\\n').upper()",
        "    base = 0",
        "    for words in lists:",
        "        if u in words:",
        "            hits += 1",
        "            total += base + words.index(u) + 1",
        "            break",
        "        base += len(words)",
        "    i += 1",
        f"    if not i < {answers}:",
        "        break",
        "print()",
        "print(hits, total)",
    ]

    # Lua: a loop over the words of each list, the answer upper-cased once;
    # a lesson's variables are global, so are these (the for loops' own
    # counters are always local in Lua).
    prog.lua += [
        f"-- Answer matching against {len(words)} words in {len(lists)} lists, answers from standard input",
        "lists = {",
    ]
    for lst in lists:
        prog.lua.append("  {" + ", ".join(f'"{w.upper()}"' for w in lst) + "},")
    prog.lua += [
        "}",
        "i = 0",
        "hits = 0",
        "total = 0",
        "::ask::",
        "io.write('> ')",
        "u = string.upper(io.read('l'))",
        "base = 0",
        "for j = 1, #lists do",
        "  words = lists[j]",
        "  for k = 1, #words do",
        "    if u == words[k] then",
        "      hits = hits + 1",
        "      total = total + base + k",
        "      goto nxt",
        "    end",
        "  end",
        "  base = base + #words",
        "end",
        "::nxt::",
        "i = i + 1",
        f"if i < {answers} then goto ask end",
        "print()",
        "print(hits .. ' ' .. total)",
    ]
    prog.write(outdir, "match", True, True)
    meta["match"] = {"statements": statements, "expected": expected, "check": "last"}


# ---------------------------------------------------------------------------
# Hundreds of variables
# ---------------------------------------------------------------------------

def gen_vars(outdir, count, total, meta):
    passes = max(1, total // count)
    other = [(k * 7 + 3) % count for k in range(count)]
    name = f"vars{count}"
    prog = Program()
    prog.p += [f"R:{count} numeric variables, each updated from another one, {passes} passes", "C:#I=0"]
    prog.p += [f"C:#V{k:04d}={k}" for k in range(count)]
    prog.p.append("*LOOP")
    prog.p += [f"C:#V{k:04d}=#V{k:04d}+#V{other[k]:04d}%65536" for k in range(count)]
    prog.p += ["C:#I=#I+1", f"J(#I<{passes}):*LOOP", "C:#S=0"]
    prog.p += [f"C:#S=#S+#V{k:04d}" for k in range(count)]
    prog.p.append("T:#S")
    statements = 2 + count + 1 + passes * (count + 2) + 1 + count + 1

    prog.yab += [f"rem {count} numeric variables", "i=0"]
    prog.yab += [f"v{k:04d}={k}" for k in range(count)]
    prog.yab.append("label lp")
    prog.yab += [f"v{k:04d}=mod(v{k:04d}+v{other[k]:04d},65536)" for k in range(count)]
    prog.yab += ["i=i+1", f"if i<{passes} goto lp", "s=0"]
    prog.yab += [f"s=s+v{k:04d}" for k in range(count)]
    prog.yab.append("print s")

    prog.rexx += [f"/* {count} variables */", "i=0"]
    prog.rexx += [f"v{k:04d}={k}" for k in range(count)]
    prog.rexx.append("lp:")
    prog.rexx += [f"v{k:04d}=(v{k:04d}+v{other[k]:04d})//65536" for k in range(count)]
    prog.rexx += ["i=i+1", f"if i<{passes} then signal lp", "s=0"]
    prog.rexx += [f"s=s+v{k:04d}" for k in range(count)]
    prog.rexx.append("say s")

    prog.py += [f"# {count} variables", "i = 0"]
    prog.py += [f"v{k:04d} = {k}" for k in range(count)]
    prog.py.append("while True:")
    prog.py += [f"    v{k:04d} = (v{k:04d} + v{other[k]:04d}) % 65536" for k in range(count)]
    prog.py += ["    i = i + 1", f"    if not i < {passes}:", "        break", "s = 0"]
    prog.py += [f"s = s + v{k:04d}" for k in range(count)]
    prog.py.append("print(s)")

    prog.lua += [f"-- {count} global variables", "i = 0"]
    prog.lua += [f"v{k:04d} = {k}" for k in range(count)]
    prog.lua.append("::lp::")
    prog.lua += [f"v{k:04d} = (v{k:04d} + v{other[k]:04d}) % 65536" for k in range(count)]
    prog.lua += ["i = i + 1", f"if i < {passes} then goto lp end", "s = 0"]
    prog.lua += [f"s = s + v{k:04d}" for k in range(count)]
    prog.lua.append("print(s)")
    prog.write(outdir, name, True, True)
    values = list(range(count))
    for _ in range(passes):
        for k in range(count):
            values[k] = (values[k] + values[other[k]]) % 65536
    meta[name] = {"statements": statements, "check": "last", "expected": str(sum(values))}


# ---------------------------------------------------------------------------
# Thousands of labels and far jumps
# ---------------------------------------------------------------------------

def coprime_stride(count):
    from math import gcd
    stride = int(count * 0.382) | 1
    while gcd(stride, count) != 1:
        stride += 2
    return stride


def gen_labels(outdir, count, jumps, meta):
    stride = coprime_stride(count)
    name = f"labels{count}"
    prog = Program()
    prog.p += [
        f"R:{count} labels; every page jumps {stride} pages on, {jumps} jumps",
        "C:#I=0",
        "C:#S=0",
        "J:*PAGE0",
    ]
    for k in range(count):
        prog.p += [
            f"*PAGE{k}",
            f"C:#S=#S+{k}%1000003",
            "C:#I=#I+1",
            f"J(#I>={jumps}):*DONE",
            f"J:*PAGE{(k + stride) % count}",
        ]
    prog.p += ["*DONE", "T:#S #I"]
    statements = 4 + 4 * jumps - 1 + 1

    prog.yab += [f"rem {count} labels and far jumps", "i=0", "s=0", "goto page0"]
    for k in range(count):
        prog.yab += [
            f"label page{k}",
            f"s=mod(s+{k},1000003)",
            "i=i+1",
            f"if i>={jumps} goto done",
            f"goto page{(k + stride) % count}",
        ]
    prog.yab += ["label done", 'print str$(s,"%1.0f")+" "+str$(i,"%1.0f")']

    prog.rexx += [f"/* {count} labels and far jumps */", "i=0", "s=0", "signal page0"]
    for k in range(count):
        prog.rexx += [
            f"page{k}:",
            f"s=(s+{k})//1000003",
            "i=i+1",
            f"if i>={jumps} then signal done",
            f"signal page{(k + stride) % count}",
        ]
    prog.rexx += ["done:", "say s i"]

    prog.lua += [f"-- {count} labels and far jumps", "i = 0", "s = 0", "goto page0"]
    for k in range(count):
        prog.lua += [
            f"::page{k}::",
            f"s = (s + {k}) % 1000003",
            "i = i + 1",
            f"if i >= {jumps} then goto done end",
            f"goto page{(k + stride) % count}",
        ]
    prog.lua += ["::done::", "print(s .. ' ' .. i)"]
    prog.write(outdir, name, False, count <= LUA_MAX_LABELS)
    total, done, k = 0, 0, 0
    while True:
        total = (total + k) % 1000003
        done += 1
        if done >= jumps:
            break
        k = (k + stride) % count
    size = os.path.getsize(os.path.join(outdir, name + ".p"))
    meta[name] = {"statements": statements, "bytes": size, "check": "last",
                  "expected": f"{total} {done}"}


# ---------------------------------------------------------------------------
# A program of tens of megabytes
# ---------------------------------------------------------------------------

SECTIONS = 1000


def gen_big(outdir, megabytes, meta, peers):
    """Straight-line lesson of about MEGABYTES MB in 1000 sections.

    The number of labels stays 1000 whatever the size, so that any growth
    of memory with the size comes from the file and not from the labels.
    Writes bigN (runs end to end) and bigN-start (ends on its first line:
    start-up and pre-scan only).
    """
    target = megabytes * 1024 * 1024
    block_p = [
        "T:Welcome back $NAME , this is part {k}.{r} of the course on $TOPIC .",
        "C:#SCORE=#SCORE+7%1000003",
        "C:$LAST=part {k}.{r} done",
        "T:Score so far: #SCORE points, last: $LAST",
        "R:Remark lines are read and passed over by the dispatcher.",
        "J(#SCORE<0):*SEC0",
    ]
    block_yab = [
        'print "Welcome back "+name$+" , this is part {k}.{r} of the course on "+topic$+" ."',
        "score=mod(score+7,1000003)",
        'last$="part {k}.{r} done "',
        'print "Score so far: "+str$(score,"%1.0f")+" points, last: "+last$',
        "rem Remark lines are read and passed over by the dispatcher.",
        "if score<0 goto sec0",
    ]
    block_rexx = [
        "say 'Welcome back '||name||' , this is part {k}.{r} of the course on '||topic||' .'",
        "score=(score+7)//1000003",
        "last='part {k}.{r} done '",
        "say 'Score so far: '||score||' points, last: '||last",
        "/* Remark lines are read and passed over by the dispatcher. */",
        "if score<0 then signal sec0",
    ]
    block_lua = [
        'print("Welcome back " .. name .. " , this is part {k}.{r} of the course on " .. topic .. " .")',
        "score = (score + 7) % 1000003",
        'last = "part {k}.{r} done "',
        'print("Score so far: " .. score .. " points, last: " .. last)',
        "-- Remark lines are read and passed over by the dispatcher.",
        "if score < 0 then goto sec0 end",
    ]
    sample = "\n".join(block_p).replace("{k}", "500").replace("{r}", "50")
    block_bytes = len(sample) + 1
    per_section = max(1, target // (SECTIONS * block_bytes))
    name = f"big{megabytes}"

    head_p = [
        f"R:A lesson of about {megabytes} MB in {SECTIONS} sections",
        "C:$NAME=Ada",
        "C:$TOPIC=fractions",
        "C:#SCORE=0",
    ]
    head_yab = [
        f"rem A lesson of about {megabytes} MB",
        'name$="Ada "',
        'topic$="fractions "',
        "score=0",
    ]
    head_rexx = [
        f"/* A lesson of about {megabytes} MB */",
        "name='Ada '",
        "topic='fractions '",
        "score=0",
    ]
    head_lua = [
        f"-- A lesson of about {megabytes} MB",
        'name = "Ada "',
        'topic = "fractions "',
        "score = 0",
    ]
    langs = [("p", head_p, block_p, "*SEC{k}", "J:*SEC{k}", "T:This line is jumped over.",
              "E:", ["T:", "T:#SCORE"])]
    if peers:
        langs += [
            ("yab", head_yab, block_yab, "label sec{k}", "goto sec{k}",
             'print "This line is jumped over."', "end", ['print ""', "print score"]),
            ("rexx", head_rexx, block_rexx, "sec{k}:", "signal sec{k}",
             "say 'This line is jumped over.'", "exit", ["say ''", "say score"]),
            # "do return end" leaves the main chunk, as falling off its end
            # does; Lua compiles the whole chunk before it runs a line of it.
            ("lua", head_lua, block_lua, "::sec{k}::", "goto sec{k}",
             'print("This line is jumped over.")', "do return end", ['print("")', "print(score)"]),
        ]
    for ext, head, block, label, jump, skipped, stop, tail in langs:
        for variant, first in ((name, None), (name + "-start", stop)):
            path = os.path.join(outdir, f"{variant}.{ext}")
            with open(path, "w", encoding="ascii") as out:
                if first:
                    out.write(first + "\n")
                out.write("\n".join(head) + "\n")
                for k in range(SECTIONS):
                    out.write(label.format(k=k) + "\n")
                    text = "\n".join(block) + "\n"
                    for r in range(per_section):
                        out.write(text.replace("{k}", str(k)).replace("{r}", str(r)))
                    out.write(jump.format(k=k + 1) + "\n")
                    out.write(skipped + "\n")
                out.write(label.format(k=SECTIONS) + "\n")
                out.write("\n".join(tail) + "\n")
    blocks = SECTIONS * per_section
    # Lines read: the head, each section's body and its J (the label lines
    # are jumped past, except *SEC0 which the head falls onto), the tail.
    statements = len(head_p) + 1 + blocks * len(block_p) + SECTIONS + 2
    size = os.path.getsize(os.path.join(outdir, f"{name}.p"))
    meta[name] = {"statements": statements, "bytes": size, "check": "full",
                  "expected": str(7 * blocks % 1000003)}
    meta[name + "-start"] = {"statements": 1, "bytes": size, "check": "none"}


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    outdir = sys.argv[1]
    quick = "--quick" in sys.argv[2:]
    os.makedirs(outdir, exist_ok=True)
    meta = {}
    gen_match(outdir, 20000 if quick else 50000, meta)
    for count in (200, 400, 800):
        gen_vars(outdir, count, 400000 if quick else 1600000, meta)
    for count in (500, 1000, 2000, 4000, 8000, 16000, 32000, 64000):
        gen_labels(outdir, count, 100000 if quick else 400000, meta)
    for megabytes in (1, 2, 10, 20, 40):
        gen_big(outdir, megabytes, meta, peers=megabytes in (1, 2, 20))
    with open(os.path.join(outdir, "meta.json"), "w", encoding="ascii") as out:
        json.dump(meta, out, indent=1, sort_keys=True)
        out.write("\n")


if __name__ == "__main__":
    main()
