#!/usr/bin/env bash
# Runs the tests of the Vim files for lessons in Vim and in Neovim, each in
# Ex mode.
#
#   run.sh [RUNTIME_DIR]
#
# RUNTIME_DIR holds syntax/, ftdetect/, ftplugin/ and compiler/ (by default
# the source tree's editors/vim), which the tests put first on
# 'runtimepath'. With RUNTIME_DIR "-" they take the editor's own
# 'runtimepath' as it is, so that the package test sees whether the editor
# finds the installed files where it looks by itself.
# PILOT_VIM_EDITORS names the editors (default "vim nvim"; of the default
# two, one that is not installed is skipped with a note). make_test.vim
# needs `orvane` on PATH.
set -u
here=$(cd "$(dirname "$0")" && pwd)
runtime=${1:-$(dirname "$here")}
[[ $runtime == - ]] && runtime=
export PILOT_VIM_RUNTIME=$runtime

editors=${PILOT_VIM_EDITORS:-}
if [[ -z $editors ]]; then
  for editor in vim nvim; do
    if command -v "$editor" >/dev/null; then
      editors+=" $editor"
    else
      echo "SKIP $editor: not installed"
    fi
  done
fi

run_in() {  # run_in EDITOR TEST: the test script in the editor, without a terminal
  case $1 in
    vim) vim -Nu NONE -i NONE -es -S "$here/$2.vim" </dev/null ;;
    nvim) nvim -u NONE -i NONE -es -S "$here/$2.vim" </dev/null ;;
    *) echo "run.sh: no such editor: $1" >&2; return 2 ;;
  esac
}

failed=0
for editor in $editors; do
  for test in detect_test syntax_test make_test; do
    if run_in "$editor" "$test"; then
      echo "PASS $editor/$test"
    else
      echo "FAIL $editor/$test"
      failed=1
    fi
  done
done
exit $failed
