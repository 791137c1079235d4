#!/usr/bin/env python3
"""lsp_edit.py - how long orvane-lsp takes to send the diagnostics of a
lesson after an edit, as an editor's client waits for them.

    bench/lsp_edit.py [--server build/orvane-lsp] [--lines 2000] [--edits 200]

Makes a lesson of about LINES lines (subroutines that ask, match, count and
jump, with a misspelt label now and then, so that there are findings to
send), opens it in the server, then makes EDITS edits one at a time, as an
author types: each changes one line of the lesson by an incremental
change, and the time runs from the change being written to the server to
its diagnostics being read back. Prints the median, the 95th percentile
and the slowest, and the same for opening the lesson. Measures; asserts
nothing.
"""
import argparse
import json
import statistics
import subprocess
import sys
import time


def lesson(lines):
    out = ["R: A lesson for timing the language server.", "C:#SCORE=0", "A:$NAME"]
    part = 0
    while len(out) < lines:
        label = f"PART{part}"
        out += [
            f"*{label}",
            f"T:Part {part}, $NAME : what is {part} and one?",
            "A:",
            f"M:{part + 1}",
            "TY:Right.",
            "CY:#SCORE=#SCORE+1",
            f"TN:No, it is {part + 1}; your score is #SCORE .",
            f"JN:*{label}" if part % 7 else f"JN:*{label}X",  # a misspelt label now and then
            f"U:*CHECK{part}",
            f"J:*PART{part + 1}",
            f"*CHECK{part}",
            "T(#SCORE>3):Well done.",
            "E:",
        ]
        part += 1
    out += [f"*PART{part}", "T:The end, $NAME ; you scored #SCORE .", "E:"]
    return "\n".join(out) + "\n"


class Server:
    def __init__(self, path):
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def send(self, message):
        body = json.dumps(message).encode()
        self.process.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
        self.process.stdin.flush()

    def receive(self):
        header = b""
        while not header.endswith(b"\r\n\r\n"):
            byte = self.process.stdout.read(1)
            if not byte:
                sys.exit("the server ended")
            header += byte
        length = int(header.split(b":")[1].split(b"\r")[0])
        return json.loads(self.process.stdout.read(length))

    def diagnostics(self, version):
        while True:
            message = self.receive()
            if (message.get("method") == "textDocument/publishDiagnostics"
                    and message["params"]["version"] == version):
                return message["params"]["diagnostics"]


def summary(name, times):
    ms = sorted(t * 1000 for t in times)
    p95 = ms[min(len(ms) - 1, int(len(ms) * 0.95))]
    print(f"{name}: median {statistics.median(ms):.1f} ms, 95th percentile {p95:.1f} ms, "
          f"slowest {ms[-1]:.1f} ms ({len(ms)} runs)")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--server", default="build/orvane-lsp")
    parser.add_argument("--lines", type=int, default=2000)
    parser.add_argument("--edits", type=int, default=200)
    args = parser.parse_args()

    text = lesson(args.lines)
    lines = text.split("\n")
    uri = "file:///bench.p"
    server = Server(args.server)
    server.send({"jsonrpc": "2.0", "id": 1, "method": "initialize", "params": {"capabilities": {}}})
    server.receive()
    server.send({"jsonrpc": "2.0", "method": "initialized", "params": {}})

    opened = []
    found = 0
    for version in range(1, 6):
        start = time.perf_counter()
        server.send({"jsonrpc": "2.0", "method": "textDocument/didOpen", "params": {"textDocument": {
            "uri": uri, "languageId": "pilot", "version": version, "text": text}}})
        found = len(server.diagnostics(version))
        opened.append(time.perf_counter() - start)
        server.send({"jsonrpc": "2.0", "method": "textDocument/didClose",
                     "params": {"textDocument": {"uri": uri}}})
        server.receive()
    server.send({"jsonrpc": "2.0", "method": "textDocument/didOpen", "params": {"textDocument": {
        "uri": uri, "languageId": "pilot", "version": 10, "text": text}}})
    server.diagnostics(10)

    edited = []
    for edit in range(args.edits):
        line = 1 + (edit * 37) % (len(lines) - 2)
        old = lines[line]
        new = f"T:edited {edit}, $NAME ." if edit % 2 == 0 else old
        lines[line] = new
        version = 11 + edit
        start = time.perf_counter()
        server.send({"jsonrpc": "2.0", "method": "textDocument/didChange", "params": {
            "textDocument": {"uri": uri, "version": version},
            "contentChanges": [{"range": {"start": {"line": line, "character": 0},
                                          "end": {"line": line, "character": len(old)}},
                                "text": new}]}})
        server.diagnostics(version)
        edited.append(time.perf_counter() - start)

    server.send({"jsonrpc": "2.0", "id": 2, "method": "shutdown"})
    server.receive()
    server.send({"jsonrpc": "2.0", "method": "exit"})
    server.process.wait()
    print(f"lesson of {len(text.splitlines())} lines, {len(text)} bytes, {found} findings")
    summary("open to diagnostics", opened)
    summary("edit to diagnostics", edited)


if __name__ == "__main__":
    main()
