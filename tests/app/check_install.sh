#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks what a desktop needs:
# the program, a valid desktop entry naming the icon and the window class, a
# valid AppStream metainfo file, and the icon in every hicolor size.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/velmoran" ] || fail "no program"

entry=$prefix/share/applications/velmoran.desktop
[ -f "$entry" ] || fail "no desktop entry"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop entry: $report"
[ -z "$report" ] || fail "desktop entry: $report"
grep -qx 'Name=Velmoran' "$entry" || fail "desktop entry: Name is not Velmoran"
grep -qx 'Icon=velmoran' "$entry" || fail "desktop entry: Icon is not velmoran"
# SDL names the window's class (X11) and app id (Wayland) after the program.
grep -qx 'StartupWMClass=velmoran' "$entry" || fail "desktop entry: no StartupWMClass=velmoran"

metainfo=$prefix/share/metainfo/org.velmoran.velmoran.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null ||
  fail "metainfo: $(appstreamcli validate --no-net --pedantic "$metainfo")"
grep -q '<launchable type="desktop-id">velmoran.desktop</launchable>' "$metainfo" ||
  fail "metainfo does not launch velmoran.desktop"

for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/velmoran.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done
echo "check_install: all in place"
