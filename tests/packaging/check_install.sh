#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build as a package would (prefix /usr, into a staging root)
# and checks what a desktop and a packager need: the program in /usr/games,
# starting from the staging root and showing its window; a valid desktop
# entry naming the icon and the window class; valid AppStream metainfo; the
# icon in every size; a manual page that renders without warnings; the
# copyright and changelog. Then installs into a home prefix, where the
# program goes to bin. Neither install touches the build's own manifest
# (tests/packaging/install_apart.sh).
#   check_install.sh BUILD_DIR      (under an X server: tests/with_xvfb.sh)
# shellcheck source-path=SCRIPTDIR source=../check_preamble.sh
source "$(dirname "$0")/../check_preamble.sh"
build=$1
game_pid=
on_exit() { [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null; }

install_apart=$here/install_apart.sh
stage=$scratch/stage
DESTDIR=$stage "$install_apart" "$build" "$scratch" --prefix /usr >/dev/null
usr=$stage/usr
[ -x "$usr/games/velmoran" ] || fail "no /usr/games/velmoran"
[ ! -e "$usr/bin" ] || fail "something in /usr/bin: $(ls "$usr/bin")"

entry=$usr/share/applications/velmoran.desktop
[ -f "$entry" ] || fail "no desktop entry"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop entry: $report"
[ -z "$report" ] || fail "desktop entry: $report"
grep -qx 'Name=Velmoran' "$entry" || fail "desktop entry: Name is not Velmoran"
grep -qx 'Icon=velmoran' "$entry" || fail "desktop entry: Icon is not velmoran"
# SDL names the window's class (X11) and app id (Wayland) after the program.
grep -qx 'StartupWMClass=velmoran' "$entry" || fail "desktop entry: no StartupWMClass=velmoran"

metainfo=$usr/share/metainfo/org.velmoran.velmoran.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
# Not a note of any kind, pedantic ones included: no unknown tag, and no
# address (it names none: the game has no site to point at yet).
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "metainfo: $report"
issues=$(grep -E '^[EWIP]: ' <<<"$report" || true)
[ -z "$issues" ] || fail "metainfo: $issues"
! grep -qE 'https?://' "$metainfo" || fail "metainfo names an address: $(grep -E 'https?://' "$metainfo")"
grep -q '<launchable type="desktop-id">velmoran.desktop</launchable>' "$metainfo" ||
  fail "metainfo does not launch velmoran.desktop"

for size in 16 24 32 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/velmoran.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done
svg=$usr/share/icons/hicolor/scalable/apps/velmoran.svg
grep -q '<svg ' "$svg" 2>/dev/null || fail "no scalable icon"

page=$usr/share/man/man6/velmoran.6.gz
[ -f "$page" ] || fail "no manual page in section 6"
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "manual page: $warnings"
MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q 'EXIT STATUS' || fail "manual page has no EXIT STATUS"

docs=$usr/share/doc/velmoran
grep -q '^License: MIT' "$docs/copyright" || fail "copyright names no MIT licence"
grep -q 'Permission is hereby granted' "$docs/copyright" || fail "copyright lacks the licence text"
zcat "$docs/changelog.gz" | head -n1 | grep -q '^velmoran (' || fail "changelog.gz is no changelog"

# The staged program starts and shows its window.
"$usr/games/velmoran" 2>"$scratch/errors" &
game_pid=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Velmoran$' >/dev/null ||
  fail "the staged program showed no window: $(cat "$scratch/errors")"
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the staged program ended with status $status: $(cat "$scratch/errors")"

# One user's install: bin, on the PATH, instead of games.
home=$scratch/home
"$install_apart" "$build" "$scratch" --prefix "$home/.local" >/dev/null
[ -x "$home/.local/bin/velmoran" ] || fail "no ~/.local/bin/velmoran"
[ ! -e "$home/.local/games" ] || fail "a home install went to games"
echo "check_install: all in place"
