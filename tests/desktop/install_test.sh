#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop finds there: the two
# programs (their --version and --help work without a display) and their manual pages, the
# launchers and the metainfo (validated offline), the icons of every size in the icon theme
# and the user guide.
set -euo pipefail
build=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in pomku pomkuopt; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program missing"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/$program" --version)
  [ "$out" = "$program $version" ] || fail "$program --version said '$out'"
  # --help answers without a display and without starting the program.
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= timeout 10 "$prefix/bin/$program" --help) \
    || fail "$program --help ended with $?"
  echo "$help" | grep -q "^使い方: $program \[オプション\]" || fail "$program --help said '$help'"
  echo "$help" | grep -q -- "--version" || fail "$program --help names no --version"
  for page in "man/man1/$program.1.gz" "man/ja/man1/$program.1.gz"; do
    [ -f "$prefix/share/$page" ] || fail "$page missing"
    zcat "$prefix/share/$page" | grep -q "^\.TH ${program^^} 1 .*$version" || fail "$page has no title with $version"
  done
  desktop=$prefix/share/applications/$program.desktop
  [ -f "$desktop" ] || fail "$desktop missing"
  desktop-file-validate "$desktop" || fail "$desktop does not validate"
  grep -qx "Categories=Network;Email;" "$desktop" || fail "$desktop categories"
  grep -q "^Name\[ja\]=ポムク LAN" "$desktop" || fail "$desktop has no Japanese name"
  grep -q "^Name=Pomku LAN" "$desktop" || fail "$desktop has no English name"
  grep -qx "Exec=$program" "$desktop" || fail "$desktop Exec"
  grep -qx "Icon=$program" "$desktop" || fail "$desktop Icon"
  for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$program.png
    [ -f "$icon" ] || fail "$icon missing"
    identify -format '%wx%h' "$icon" | grep -qx "${size}x${size}" || fail "$icon is not ${size}x${size}"
  done
done

metainfo=$prefix/share/metainfo/jp.pomku.pomku.metainfo.xml
[ -f "$metainfo" ] || fail "metainfo missing"
appstreamcli validate --no-net "$metainfo" || fail "metainfo does not validate"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo release is not $version"
grep -q '<launchable type="desktop-id">pomku.desktop</launchable>' "$metainfo" || fail "metainfo launchable"

guide="$prefix/share/doc/pomku/読んでね.txt"
[ -f "$guide" ] || fail "user guide missing"
grep -q "ゴミメールフィルタ" "$guide" || fail "user guide has no filter section"

# Without any X display the programs say so and end with status 1.
for program in pomku pomkuopt; do
  set +e
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$prefix" \
        "$prefix/bin/$program" 2>&1 >/dev/null)
  status=$?
  set -e
  [ "$status" -eq 1 ] || fail "$program without a display ended with $status"
  echo "$err" | grep -q "X ディスプレイに接続できません" || fail "$program without a display said '$err'"
done
echo "install test passed"
