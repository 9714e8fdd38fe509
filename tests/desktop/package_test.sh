#!/usr/bin/env bash
# Builds the Debian package with CPack into the given folder (the lintian and install tests
# read it from there), checks its control data (dependencies from the linked shared libraries
# and those loaded at run time), unpacks it into a scratch root (no install on this system)
# and runs the installed programs' --version and --help without a display.
set -euo pipefail
build=$1
version=$2
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
(cd "$build" && cpack --config CPackConfig.cmake -B "$out" >/dev/null)
deb=$(ls "$out"/pomku_"$version"_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package pomku_${version}_*.deb in $out: $(ls "$out")"

[ "$(dpkg-deb -f "$deb" Package)" = pomku ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
case "$maintainer" in *@localhost*|*"<>"*|"") fail "maintainer without a real address: $maintainer" ;; esac
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6network6 libxcb1 libsndfile1 libpulse0 \
           qt6-qpa-plugins libssl3 ca-certificates; do
  echo "$depends" | grep -qw "$lib" || fail "Depends lacks $lib: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for want in "fonts-ipafont-gothic | fonts-noto-cjk" fonts-noto-color-emoji xdg-utils; do
  echo "$recommends" | grep -qF "$want" || fail "Recommends lacks $want: $recommends"
done

root=$work/root
dpkg -x "$deb" "$root"
for path in usr/bin/pomku usr/bin/pomkuopt usr/share/applications/pomku.desktop \
            usr/share/applications/pomkuopt.desktop usr/share/metainfo/jp.pomku.pomku.metainfo.xml \
            usr/share/icons/hicolor/48x48/apps/pomku.png "usr/share/doc/pomku/読んでね.txt" \
            usr/share/doc/pomku/copyright usr/share/doc/pomku/changelog.Debian.gz \
            usr/share/man/man1/pomku.1.gz usr/share/man/man1/pomkuopt.1.gz; do
  [ -e "$root/$path" ] || fail "$path not in the package"
done
for program in pomku pomkuopt; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/$program" --version)
  [ "$out" = "$program ${version%-*}" ] || fail "installed $program --version said '$out'"
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/$program" --help) || fail "$program --help failed"
  echo "$help" | grep -q "^使い方: $program " || fail "installed $program --help said '$help'"
  # The manual page formats without a complaint from groff.
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/$program.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $program: $warnings"
done
echo "package test passed: $(basename "$deb")"
