#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Gives the displays of the Wine prefix $WINEPREFIX a resolution of DPI dots
# per inch (96 is 100 %, 144 is 150 %), then runs COMMAND. Meant for a
# prefix of its own: every program of the prefix sees the change.
#   with_dpi.sh DPI COMMAND [ARGS...]
set -euo pipefail
dpi=$1
shift
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
"$@"
