#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts FONT into the Windows font folder of the Wine prefix $WINEPREFIX, then
# runs COMMAND. Meant for a prefix of its own: other programs of the prefix
# would see the font appear.
#   with_windows_font.sh FONT COMMAND [ARGS...]
set -euo pipefail
font=$1
shift
cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
"$@"
