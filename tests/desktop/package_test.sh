#!/usr/bin/env bash
# Builds the Debian package with CPack, checks its control data (dependencies from the linked
# shared libraries), unpacks it into a scratch root (no container, no install on this system)
# and runs the installed programs' --version.
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack --config CPackConfig.cmake -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/pomku_"$version"_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package in $work/out: $(ls "$work/out")"

[ "$(dpkg-deb -f "$deb" Package)" = pomku ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libxcb1 libsndfile1 libpulse0 qt6-qpa-plugins; do
  echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done

root=$work/root
dpkg -x "$deb" "$root"
for path in usr/bin/pomku usr/bin/pomkuopt usr/share/applications/pomku.desktop \
            usr/share/applications/pomkuopt.desktop usr/share/metainfo/jp.pomku.pomku.metainfo.xml \
            usr/share/icons/hicolor/48x48/apps/pomku.png "usr/share/doc/pomku/読んでね.txt"; do
  [ -e "$root/$path" ] || fail "$path not in the package"
done
for program in pomku pomkuopt; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/$program" --version)
  [ "$out" = "$program $version" ] || fail "installed $program --version said '$out'"
done
echo "package test passed: $(basename "$deb")"
