#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a program (the idle benchmark, say) as the only client of a headless
# sway session of its own: no GPU (pixman, Mesa's software EGL), no input
# devices, no X server; ends the session after.
#   on_sway.sh PROGRAM [ARGS...]
# sway refuses root: as root, sway and the program run as the user nobody,
# with a runtime folder and a home in one scratch folder, removed at the end;
# the program is copied there, since nobody may not reach the build tree.
set -euo pipefail

program=$1
shift

scratch=$(mktemp -d)
trap 'kill ${sway_pid:-} 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir -m 700 "$scratch/run" "$scratch/home"
cp "$program" "$scratch/program"
chmod 755 "$scratch/program"
# Windows float at their own size, as on a stacking desktop (sway would
# otherwise stretch the game's window over the whole output).
cat >"$scratch/config" <<'CONFIG'
xwayland disable
for_window [app_id=".*"] floating enable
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
session=(env -i "PATH=$PATH" "HOME=$scratch/home" "XDG_RUNTIME_DIR=$scratch/run" "LANG=C.UTF-8")
[ -n "${LP_NUM_THREADS:-}" ] && session+=("LP_NUM_THREADS=$LP_NUM_THREADS")

"${as_user[@]}" "${session[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman \
  WLR_LIBINPUT_NO_DEVICES=1 sway -c "$scratch/config" >"$scratch/sway.log" 2>&1 &
sway_pid=$!
for _ in $(seq 200); do
  wayland=$(find "$scratch/run" -maxdepth 1 -name 'wayland-*' ! -name '*.lock' -print -quit)
  [ -n "$wayland" ] && break
  kill -0 "$sway_pid" 2>/dev/null || break
  sleep 0.05
done
if [ -z "${wayland:-}" ]; then
  cat "$scratch/sway.log" >&2
  echo "on_sway: sway did not start" >&2
  exit 1
fi
"${as_user[@]}" "${session[@]}" "WAYLAND_DISPLAY=$(basename "$wayland")" \
  SDL_VIDEODRIVER=wayland LIBGL_ALWAYS_SOFTWARE=1 "$scratch/program" "$@"
