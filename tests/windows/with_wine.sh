#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command (a whole test run, say) in one Wine session: one X server
# with a window manager, one Wine prefix, one Wine server, for every Wine
# process the command starts. Wine builds its desktop on the display of its
# first process, and without a window manager every window hide waits about
# two seconds.
#   with_wine.sh PREFIX_DIR COMMAND [ARGS...]
# PREFIX_DIR is made on first use and kept (inside the build tree).
set -euo pipefail

if [ -z "${WITH_WINE_INSIDE_XVFB:-}" ]; then
  export WITH_WINE_INSIDE_XVFB=1
  exec "$(dirname "$0")/../with_xvfb.sh" --wm "$0" "$@"
fi
unset WITH_WINE_INSIDE_XVFB

mkdir -p "$1"
export WINEPREFIX
WINEPREFIX=$(cd "$1" && pwd)
shift
export WINEDEBUG=-all
# Neither .NET nor a browser engine: no installer prompts in a new prefix.
# No menu builder either, which would copy every Start menu shortcut the
# tests make into the desktop's own menu (the home is a scratch folder of
# with_xvfb.sh's all the same, as is the temporary folder that holds the
# Wine server's socket).
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The Windows SDL has no x11 driver.
unset SDL_VIDEODRIVER

# The server stays for the whole run; its output and that of the first
# process go nowhere, or they would hold the test run's output open.
wineserver -p >/dev/null 2>&1
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wine cmd /c exit >/dev/null 2>&1
"$@"
