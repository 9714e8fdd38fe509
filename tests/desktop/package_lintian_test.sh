#!/usr/bin/env bash
# lintian on the package test_package built: no error and no warning.
set -euo pipefail
deb=$(ls "$1"/pomku_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: no package in $1 (test_package builds it)" >&2; exit 1; }
lintian --fail-on error,warning --display-level '>=warning' --no-cfg "$deb"
echo "lintian passed: $(basename "$deb")"
