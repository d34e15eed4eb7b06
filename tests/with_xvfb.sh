#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command under a private Xvfb of its own (a free display chosen by
# Xvfb itself), with Mesa's software renderer, and stops the server after.
#   with_xvfb.sh [--wm] COMMAND [ARGS...]
# --wm also starts openbox, for tests that need a window manager, and waits
# until it manages the screen; VELMORAN_WINDOW_MANAGER then tells the tests
# that one runs. The server, the window manager and the command run inside
# tests/in_scratch.sh: their home and temporary files go with the run.
set -euo pipefail
[ -n "${VELMORAN_SCRATCH:-}" ] || exec "$(dirname "$0")/in_scratch.sh" "$0" "$@"

wm=0
if [ "${1:-}" = "--wm" ]; then wm=1; shift; fi

dir=$(mktemp -d)
trap 'kill ${wm_pid:-} ${xvfb_pid:-} 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$dir"' EXIT
exec 3>"$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$dir/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
# However long a loaded machine makes it take: until Xvfb names its display
# or ends.
until [ -s "$dir/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; do sleep 0.05; done
if [ ! -s "$dir/display" ]; then
  cat "$dir/xvfb.log" >&2
  echo "with_xvfb: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$dir/display")"
# For benchmarks that report the server's own processor time.
export XVFB_PID=$xvfb_pid
export LIBGL_ALWAYS_SOFTWARE=1
export SDL_VIDEODRIVER=x11
if [ "$wm" -eq 1 ]; then
  openbox >"$dir/wm.log" 2>&1 &
  wm_pid=$!
  # Ready once it owns the screen's WM_S0 selection (tests/wm_ready.py),
  # however long a loaded machine makes that take, unless it ends first.
  while ! seen=$(python3 "$(dirname "$0")/wm_ready.py"); do
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ -n "${seen:-}" ]; then
    cat "$dir/wm.log" >&2
    echo "with_xvfb: openbox never managed the screen; last seen: $seen" >&2
    exit 1
  fi
  export VELMORAN_WINDOW_MANAGER=openbox
fi
"$@"
