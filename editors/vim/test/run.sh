#!/usr/bin/env bash
# Runs the tests of the Vim files for lessons with Vim in Ex mode.
#
#   run.sh [RUNTIME_DIR]
#
# RUNTIME_DIR holds syntax/, ftdetect/, ftplugin/ and compiler/ (by default
# the source tree's editors/vim; the package test passes the installed
# /usr/share/vim/vimfiles). make_test.vim needs `orvane` on PATH.
set -u
here=$(cd "$(dirname "$0")" && pwd)
export PILOT_VIM_RUNTIME=${1:-$(dirname "$here")}

failed=0
for test in syntax_test make_test; do
  if vim -Nu NONE -i NONE -es -S "$here/$test.vim" < /dev/null; then
    echo "PASS vim/$test"
  else
    echo "FAIL vim/$test"
    failed=1
  fi
done
exit $failed
