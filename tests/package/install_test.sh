#!/usr/bin/env bash
# Installs the Debian package with dpkg on a throw-away root, runs what it
# installed as a user would, removes it again and checks that nothing of it
# is left.
#
#   install_test.sh PACKAGE.deb SOURCE_DIR
#
# The root starts with an empty dpkg database that knows only the package's
# dependencies (copied from this machine's, where they are installed), so
# that dpkg checks them as on any system. Lessons, answers and expected
# output for the examples come from SOURCE_DIR.
set -uo pipefail
deb=$(realpath "$1")
source_dir=$(realpath "$2")

root=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$root" "$scratch"' EXIT
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
: >"$admin/status"

failures=0
check() {  # check NAME COMMAND...
  local name=$1
  shift
  if "$@"; then
    echo "  ok $name"
  else
    echo "  FAIL $name"
    ((failures++))
  fi
}

# ---- What the package holds --------------------------------------------------

# Each file is shipped once: no two files of the package have the same
# contents (a file that two tools look for in two places is a link).
ships_each_file_once() {
  local twice
  twice=$(dpkg-deb -I "$deb" md5sums | sort | uniq -D -w 32)
  [[ -z $twice ]] || { echo "  shipped more than once:"; echo "$twice"; return 1; }
}
check "each file is shipped once" ships_each_file_once

# ---- Dependencies into the root's database ----------------------------------

add_dependency() {  # add_dependency "NAME (>= V) | OTHER"
  local alternative name
  IFS='|' read -ra alternatives <<<"$1"
  for alternative in "${alternatives[@]}"; do
    read -r name _ <<<"${alternative%%(*}"
    if dpkg-query -s "$name" >>"$admin/status" 2>/dev/null; then
      echo >>"$admin/status"
      : >"$admin/info/$(dpkg-query -W -f '${binary:Package}\n' "$name" | head -1).list"
      return 0
    fi
  done
  echo "  no package on this machine satisfies the dependency: $1"
  return 1
}
IFS=',' read -ra dependencies <<<"$(dpkg-deb -f "$deb" Depends)"
for dependency in "${dependencies[@]}"; do
  add_dependency "$dependency" || exit 1
done

listing() { (cd "$root" && find . -path ./var/lib/dpkg -prune -o -print | sort); }
before=$(listing)

# ---- Install and use ---------------------------------------------------------

if ! dpkg --root="$root" --install "$deb" >"$scratch/dpkg.log" 2>&1; then
  cat "$scratch/dpkg.log"
  echo "  FAIL dpkg --install"
  exit 1
fi
orvane=$root/usr/bin/orvane
version=$(dpkg-deb -f "$deb" Version)

prints_version() {
  local out
  if ! out=$("$orvane" --version) || [[ $out != "orvane $version" ]]; then
    echo "  orvane --version printed: $out"
    return 1
  fi
}
check "orvane --version prints \"orvane $version\"" prints_version

# Every example lesson is installed, and runs with its scripted answers as
# the test suite expects it to.
installed_examples=$(cd "$root/usr/share/doc/orvane/examples" && ls)
source_examples=$(cd "$source_dir/examples" && ls -- *.p)
check "every example lesson is installed" [ "$installed_examples" == "$source_examples" ]
runs_example() {  # runs_example NAME
  mkdir -p "$scratch/examples"
  cp "$root/usr/share/doc/orvane/examples/$1.p" "$scratch/examples/"
  for kind in in out pipe; do
    [[ -f $source_dir/examples/$1.$kind ]] && cp "$source_dir/examples/$1.$kind" "$scratch/examples/"
  done
  "$source_dir/tests/golden/run_golden.sh" "$orvane" "$scratch/examples/$1.p"
}
for lesson in $installed_examples; do
  check "installed lesson ${lesson%.p} runs" runs_example "${lesson%.p}"
done

# The language server answers an editor as installed: its version, its
# manual, and the findings of a lesson opened in it, which are those that
# the installed orvane --check gives (line and kind of each).
server_answers() {
  local server=$root/usr/bin/orvane-lsp out
  if ! out=$("$server" --version) || [[ $out != "orvane-lsp $version" ]]; then
    echo "  orvane-lsp --version printed: $out"
    return 1
  fi
  MANPATH=$root/usr/share/man man -w orvane-lsp >/dev/null || { echo "  no manual page for orvane-lsp"; return 1; }
  "$orvane" --check --format=json "$source_dir/editors/vim/test/findings.p" >"$scratch/findings.json" 2>/dev/null
  python3 - "$server" "$source_dir/editors/vim/test/findings.p" "$scratch/findings.json" <<'PYTHON'
import json, subprocess, sys
server, lesson, checked = sys.argv[1:]
expected = sorted((f["line"], f["kind"]) for f in map(json.loads, open(checked)))
def frame(message):
    body = json.dumps(message).encode()
    return b"Content-Length: %d\r\n\r\n" % len(body) + body
text = open(lesson, encoding="utf-8").read()
messages = [
    {"jsonrpc": "2.0", "id": 1, "method": "initialize", "params": {"capabilities": {}}},
    {"jsonrpc": "2.0", "method": "initialized", "params": {}},
    {"jsonrpc": "2.0", "method": "textDocument/didOpen", "params": {"textDocument": {
        "uri": "file:///findings.p", "languageId": "pilot", "version": 1, "text": text}}},
]
process = subprocess.Popen([server], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
process.stdin.write(b"".join(frame(m) for m in messages))
process.stdin.flush()
def receive():
    header = b""
    while not header.endswith(b"\r\n\r\n"):
        header += process.stdout.read(1)
    return json.loads(process.stdout.read(int(header.split(b":")[1].split(b"\r")[0])))
while True:
    message = receive()
    if message.get("method") == "textDocument/publishDiagnostics":
        break
found = sorted((d["range"]["start"]["line"] + 1, d["code"]) for d in message["params"]["diagnostics"])
process.stdin.write(frame({"jsonrpc": "2.0", "id": 2, "method": "shutdown"}) +
                    frame({"jsonrpc": "2.0", "method": "exit"}))
process.stdin.close()
status = process.wait(timeout=30)
if not expected or found != expected or status != 0:
    print("  orvane-lsp found", found, "where orvane --check finds", expected, "; status", status)
    sys.exit(1)
PYTHON
}
check "orvane-lsp answers an editor" server_answers

finds_manual() {
  local page
  if ! page=$(MANPATH=$root/usr/share/man man -w orvane) ||
    [[ $page != "$root/usr/share/man/man1/orvane.1.gz" ]]; then
    echo "  man -w orvane: $page"
    return 1
  fi
}
check "man -w orvane finds the installed page" finds_manual
shows_manual() {
  local text
  if ! text=$(MANPATH=$root/usr/share/man MANWIDTH=80 man -P cat orvane 2>"$scratch/man.err") ||
    [[ -s $scratch/man.err || $text != *"orvane --check"* ]]; then
    cat "$scratch/man.err"
    return 1
  fi
}
check "man orvane shows the page without a warning" shows_manual

check "Vim with the installed files" env PATH="$root/usr/bin:$PATH" PILOT_VIM_EDITORS=vim \
  "$source_dir/editors/vim/test/run.sh" "$root/usr/share/vim/vimfiles"
# Neovim finds them by itself, in nvim/site under a folder of XDG_DATA_DIRS
# (/usr/share on Debian; the root's here).
check "Neovim finds the installed files" env PATH="$root/usr/bin:$PATH" PILOT_VIM_EDITORS=nvim \
  XDG_DATA_DIRS="$root/usr/share" "$source_dir/editors/vim/test/run.sh" -
check "the installed bash completion" "$source_dir/completion/completion_test.sh" \
  "$root/usr/share/bash-completion/completions/orvane" "$orvane"
check "the installed bash completion at a terminal" "$source_dir/completion/terminal_test.py" \
  "$root/usr/share/bash-completion/completions/orvane"

# The VS Code extension folder names only files that it holds, and holds the
# grammar as it is in the source tree.
extension_complete() {
  local folder=$root/usr/share/orvane/vscode
  node -e '
    const fs = require("fs"), path = require("path");
    const folder = process.argv[1];
    const manifest = JSON.parse(fs.readFileSync(path.join(folder, "package.json")));
    const named = [manifest.main, manifest.icon,
                   ...manifest.contributes.languages.map((l) => l.configuration),
                   ...manifest.contributes.grammars.map((g) => g.path)];
    const absent = named.filter((file) => !fs.existsSync(path.join(folder, file)));
    if (absent.length) { console.log("  not installed: " + absent.join(" ")); process.exit(1); }
  ' "$folder" &&
    cmp "$folder/syntaxes/pilot.tmLanguage.json" "$source_dir/editors/textmate/pilot.tmLanguage.json" &&
    cmp "$root/usr/share/orvane/textmate/pilot.tmLanguage.json" "$source_dir/editors/textmate/pilot.tmLanguage.json"
}
check "the installed VS Code extension folder is complete" extension_complete

# The VS Code problem matcher reads every line that orvane --check prints,
# and puts each error on the line it names: findings.p has one on each of
# its lines 5, 6, 7 and 10.
matcher_reads_checker() {
  local findings=$source_dir/editors/vim/test/findings.p
  "$orvane" --check "$findings" >"$scratch/check.out"
  [[ $? == 1 ]] || { echo "  orvane --check did not end with status 1"; return 1; }
  node -e '
    const fs = require("fs");
    const [manifestFile, outputFile, lesson] = process.argv.slice(1);
    const matcher = JSON.parse(fs.readFileSync(manifestFile)).contributes.problemMatchers[0];
    const regexp = new RegExp(matcher.pattern.regexp);
    const errorLines = new Set();
    for (const line of fs.readFileSync(outputFile, "utf8").split("\n").filter((l) => l)) {
      const m = regexp.exec(line);
      if (!m || m[matcher.pattern.file] !== lesson) {
        console.log("  not read: " + line); process.exit(1);
      }
      if (m[matcher.pattern.severity] === "error") errorLines.add(Number(m[matcher.pattern.line]));
    }
    const lines = [...errorLines].sort((a, b) => a - b).join(",");
    if (lines !== "5,6,7,10") { console.log("  errors on lines " + lines); process.exit(1); }
  ' "$root/usr/share/orvane/vscode/package.json" "$scratch/check.out" "$findings"
}
check "the VS Code problem matcher reads orvane --check" matcher_reads_checker

# ---- Remove ------------------------------------------------------------------

removes_everything() {
  dpkg --root="$root" --purge orvane >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; return 1; }
  local left
  left=$(diff <(echo "$before") <(listing)) || { echo "  left behind:"; echo "$left"; return 1; }
  left=$(find "$admin/info" -name 'orvane.*')
  [[ -z $left ]] || { echo "  left in dpkg's database: $left"; return 1; }
  ! dpkg --root="$root" --status orvane >/dev/null 2>&1
}
check "dpkg --purge leaves nothing behind" removes_everything

((failures == 0))
