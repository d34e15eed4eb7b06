#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine, for CMake and CTest. The caller's
# session (tests/windows/with_wine.sh) gives the display and the Wine prefix.
# The Windows SDL has no x11 driver: a driver named for Linux would stop it.
unset SDL_VIDEODRIVER
export WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
