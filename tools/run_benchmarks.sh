#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the benchmarks of a build tree (default build/): those that need a
# display under a private Xvfb, the others as they are; the idle game's
# figures against their floors (tools/bench_floors.sh) and its memory over
# 20 games; then the idle game on Wayland (a headless sway, Mesa's software
# EGL) and on X11 side by side, at the same time, a few times over, with the
# ratio of each pair.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tests/with_xvfb.sh" "$build/tests/bench_render"
"$build/tests/bench_game"
"$build/tests/bench_text"
# Minimizing needs a window manager.
"$here/tests/with_xvfb.sh" --wm "$build/tests/bench_idle"
"$here/tools/bench_floors.sh" "$build"
echo
echo "memory over 20 games"
"$here/tests/with_xvfb.sh" --wm "$build/tests/bench_memory" 20

if ! command -v sway >/dev/null; then
  echo "no sway: the Wayland figures are left out"
  exit 0
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo
echo "idle game, visible, Wayland against X11 at the same time (game % of one core)"
printf '%-6s %9s %9s %9s\n' run Wayland X11 ratio
for run in 1 2 3; do
  "$here/tests/wayland/with_sway.sh" "$build/tests/bench_idle" "$build/tests/bench_idle" --visible \
    >"$scratch/wayland" &
  wayland_pid=$!
  "$here/tests/with_xvfb.sh" --wm "$build/tests/bench_idle" --visible >"$scratch/x11"
  wait "$wayland_pid"
  awk -v run="$run" 'NR == FNR { w = $3; next } { printf "%-6s %9.1f %9.1f %9.2f\n", run, w, $3, w / $3 }' \
    "$scratch/wayland" "$scratch/x11"
done
