#!/usr/bin/env bash
# Lints the Debian package with lintian: fails on any error or warning.
#
#   lint_package.sh PACKAGE.deb
set -uo pipefail
# Lintian warns when it runs as root, as CI does; the package is only read.
lintian --fail-on error,warning --info "$1" 2> >(grep -v 'root privileges' >&2)
