#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test program inside a headless sway session of its own (no GPU, no
# input devices: the test drives the session through the virtual-pointer
# and virtual-keyboard protocols), with the game it starts beside it, and
# ends the session after. The idle benchmark runs the same way, as a
# program that is its own game.
#   with_sway.sh TEST_PROGRAM GAME_BINARY [ARGS...]
# A user's LP_NUM_THREADS reaches the session; nothing else of the caller's
# environment does.
# sway refuses to run as root: as root, the session, the test and the game
# run as the user nobody, with a runtime folder and a home of their own. All
# of it lives in one scratch folder, removed at the end; the two programs are
# copied there, since nobody may not reach the build tree.
set -euo pipefail

test_program=$1
game=$2
shift 2

scratch=$(mktemp -d)
trap 'kill ${sway_pid:-} 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir -m 700 "$scratch/run" "$scratch/home"
mkdir "$scratch/bin"
cp "$test_program" "$scratch/bin/test"
cp "$game" "$scratch/bin/velmoran"
chmod 755 "$scratch/bin" "$scratch/bin/test" "$scratch/bin/velmoran"
# A 1280 x 720 output, windows without borders, no X server.
cat >"$scratch/config" <<'CONFIG'
xwayland disable
output HEADLESS-1 resolution 1280x720 position 0,0
default_border none
default_floating_border none
CONFIG
chmod 644 "$scratch/config"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$scratch/run" "$scratch/home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
source "$(dirname "$0")/../scratch_home.sh"
mapfile -t home < <(home_environment "$scratch/home")
session=(env -i "PATH=$PATH" "${home[@]}" "XDG_RUNTIME_DIR=$scratch/run" "LANG=C.UTF-8")
[ -n "${LP_NUM_THREADS:-}" ] && session+=("LP_NUM_THREADS=$LP_NUM_THREADS")

"${as_user[@]}" "${session[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman \
  WLR_LIBINPUT_NO_DEVICES=1 sway -c "$scratch/config" >"$scratch/sway.log" 2>&1 &
sway_pid=$!
# sway makes its Wayland socket and then its IPC socket: waited for however
# long a loaded machine makes that take, unless sway ends first.
while kill -0 "$sway_pid" 2>/dev/null; do
  ipc=$(find "$scratch/run" -maxdepth 1 -name 'sway-ipc.*.sock' -print -quit)
  wayland=$(find "$scratch/run" -maxdepth 1 -name 'wayland-*' ! -name '*.lock' -print -quit)
  [ -n "$ipc" ] && [ -n "$wayland" ] && break
  sleep 0.05
done
if [ -z "${ipc:-}" ] || [ -z "${wayland:-}" ]; then
  cat "$scratch/sway.log" >&2
  echo "with_sway: sway did not start" >&2
  exit 1
fi

status=0
"${as_user[@]}" "${session[@]}" "WAYLAND_DISPLAY=$(basename "$wayland")" "SWAYSOCK=$ipc" \
  SDL_VIDEODRIVER=wayland LIBGL_ALWAYS_SOFTWARE=1 "VELMORAN_GAME=$scratch/bin/velmoran" \
  "$scratch/bin/test" "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "with_sway: the session's log:" >&2
  tail -n 30 "$scratch/sway.log" >&2
fi
exit "$status"
