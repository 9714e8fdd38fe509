#!/usr/bin/env bash
# Installs the package test_package built with dpkg, runs what it installed, and removes it
# again. Needs root (CI runs as root); skipped (77) otherwise, and when a pomku package is
# installed already, which the test must not replace.
set -euo pipefail
deb=$(ls "$1"/pomku_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: no package in $1 (test_package builds it)" >&2; exit 1; }
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "skipped: installing needs root"; exit 77; }
if dpkg-query -W -f='${Status}' pomku 2>/dev/null | grep -q 'install ok installed'; then
  echo "skipped: a pomku package is installed on this system"; exit 77
fi

installed=0
trap '[ "$installed" = 0 ] || dpkg -r pomku >/dev/null 2>&1 || true' EXIT
DEBIAN_FRONTEND=noninteractive dpkg -i "$deb" || fail "dpkg -i $deb"
installed=1
dpkg-query -W -f='${Status}' pomku | grep -q 'install ok installed' || fail "not installed"
version=$(dpkg-deb -f "$deb" Version)
for program in pomku pomkuopt; do
  [ "$(command -v $program)" = "/usr/bin/$program" ] || fail "$program is not /usr/bin/$program"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/$program --version)
  [ "$out" = "$program ${version%-*}" ] || fail "$program --version said '$out'"
  [ "$(man -w $program)" = "/usr/share/man/man1/$program.1.gz" ] || fail "man -w $program: $(man -w $program 2>&1)"
done

DEBIAN_FRONTEND=noninteractive dpkg -r pomku || fail "dpkg -r pomku"
installed=0
! dpkg-query -W -f='${Status}' pomku 2>/dev/null | grep -q 'install ok installed' || fail "still installed"
for path in /usr/bin/pomku /usr/bin/pomkuopt /usr/share/man/man1/pomku.1.gz /usr/share/applications/pomku.desktop; do
  [ ! -e "$path" ] || fail "$path left after dpkg -r"
done
echo "package install test passed: $(basename "$deb")"
