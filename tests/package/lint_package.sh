#!/usr/bin/env bash
# Lints the Debian package with lintian at its pedantic level, information
# tags included: fails on any tag that packaging/lintian-overrides does not
# explain (an override that no longer matches is a tag too).
#
#   lint_package.sh PACKAGE.deb
set -uo pipefail
# Lintian warns when it runs as root, as CI does; the package is only read.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$1" \
  2> >(grep -v 'root privileges' >&2)
