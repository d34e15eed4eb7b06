#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test program beside a Wayland compositor nested in the test's X
# server (tests/with_xvfb.sh starts that one) on the compositor's X11
# backend: its output is an X window on DISPLAY, where xdotool's input
# reaches the compositor's seat and screenshots see what it shows. The
# test finds the compositor through WAYLAND_DISPLAY and XDG_RUNTIME_DIR, and
# learns which one it is and at what output scale from
# VELMORAN_COMPOSITOR and VELMORAN_OUTPUT_SCALE.
#   with_nested_compositor.sh weston|mutter|kwin|sway SCALE TEST_PROGRAM [ARGS...]
# A compositor that refuses root (sway) runs as the user nobody then, with
# a runtime folder of its own; root reaches its socket all the same.
set -euo pipefail

compositor=$1
scale=$2
shift 2

scratch=$(mktemp -d)
# The compositor leads a process group of its own (with its session bus and
# helpers): the whole group goes at the end.
trap 'kill -- -${compositor_pid:-0} 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir -m 700 "$scratch/run" "$scratch/home" "$scratch/tmp"
socket=wayland-velmoran
# The output is 1240 x 1000 pixels of the host's screen at every scale:
# some compositors take its size in pixels, others in logical units.
width=1240
height=1000
# Each compositor's session, private to this run.
source "$(dirname "$0")/../scratch_home.sh"
mapfile -t home < <(home_environment "$scratch/home")
session=(env -i "PATH=$PATH" "${home[@]}" "XDG_RUNTIME_DIR=$scratch/run" "LANG=C.UTF-8"
  "DISPLAY=$DISPLAY" "TMPDIR=$scratch/tmp")
[ -n "${LP_NUM_THREADS:-}" ] && session+=("LP_NUM_THREADS=$LP_NUM_THREADS")

case "$compositor" in
  weston)
    command=(weston --backend=x11-backend.so "--socket=$socket" "--width=$((width / scale))"
      "--height=$((height / scale))" "--scale=$scale" --no-config --idle-time=0)
    ;;
  mutter)
    # mutter wants a session bus; its nested output takes the dummy mode.
    session+=("MUTTER_DEBUG_DUMMY_MODE_SPECS=${width}x$height"
      "MUTTER_DEBUG_DUMMY_MONITOR_SCALES=$scale")
    command=(dbus-run-session -- mutter --nested --no-x11 "--wayland-display=$socket")
    ;;
  kwin)
    # Debian's binary carries a file capability that a sandbox refuses:
    # a copy of it carries none.
    cp "$(command -v kwin_wayland)" "$scratch/kwin_wayland"
    # No snapping to the output's edges, which are near at scale 2: a window
    # moves with the pointer.
    mkdir -p "$scratch/home/.config"
    printf '[Windows]\nBorderSnapZone=0\nWindowSnapZone=0\nCenterSnapZone=0\n' \
      >"$scratch/home/.config/kwinrc"
    session+=("QT_QPA_PLATFORM=wayland-org.kde.kwin.qpa")
    command=(dbus-run-session -- "$scratch/kwin_wayland" --x11-display "$DISPLAY"
      --socket "$socket" --width $((width / scale)) --height $((height / scale)) --scale "$scale"
      --no-lockscreen)
    ;;
  sway)
    cat >"$scratch/config" <<CONFIG
xwayland disable
output X11-1 resolution ${width}x$height scale $scale
default_border none
default_floating_border none
bindsym Mod4+Shift+q kill
CONFIG
    chmod 644 "$scratch/config"
    session+=("WLR_BACKENDS=x11" "WLR_RENDERER=pixman" "WAYLAND_DISPLAY=")
    command=(sway -c "$scratch/config")
    socket=
    ;;
  *)
    echo "with_nested_compositor: no such compositor: $compositor" >&2
    exit 2
    ;;
esac

as_user=()
if [ "$(id -u)" -eq 0 ] && [ "$compositor" = sway ]; then
  chown nobody:nogroup "$scratch/run" "$scratch/home" "$scratch/tmp"
  # The run's scratch folder (tests/in_scratch.sh), root's own, lets nobody
  # pass through to this one.
  chmod o+x "$(dirname "$scratch")"
  [ -n "${VELMORAN_SCRATCH:-}" ] && chmod o+x "$VELMORAN_SCRATCH"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
setsid "${as_user[@]}" "${session[@]}" "${command[@]}" >"$scratch/compositor.log" 2>&1 &
compositor_pid=$!
# Ready once its Wayland socket is there (sway names its own), however long
# a loaded machine makes that take, unless the compositor ends first.
while kill -0 "$compositor_pid" 2>/dev/null; do
  found=$(find "$scratch/run" -maxdepth 1 -name "${socket:-wayland-*}" ! -name '*.lock' -type s \
    -print -quit)
  [ -n "$found" ] && break
  sleep 0.05
done
if [ -z "${found:-}" ]; then
  cat "$scratch/compositor.log" >&2
  echo "with_nested_compositor: $compositor did not start" >&2
  exit 1
fi
XDG_RUNTIME_DIR=$scratch/run WAYLAND_DISPLAY=$(basename "$found") \
  VELMORAN_COMPOSITOR=$compositor VELMORAN_OUTPUT_SCALE=$scale "$@" && status=0 || status=$?
[ "$status" -eq 0 ] || tail -n 30 "$scratch/compositor.log" >&2
exit "$status"
