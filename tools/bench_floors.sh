#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The idle game's figures against their floors: for each figure, the game
# (bench_idle) and the least program that shows the same (bench_floor) run
# at the same time on the same pinned cores, each under its own X server
# with a window manager (or its own headless sway), for a few rounds; prints
# the medians and ranges of the game's and the floor's load (% of one core,
# whole process) and of their ratio, round by round. Then the rasterizer
# thread counts side by side: the game with each count against the game
# with its own choice, at the same time, idle and camera, on 2 cores and on
# more.
#   bench_floors.sh BUILD_DIR
# VELMORAN_BENCH_CORES (two cores, default the first two this shell may
# use), VELMORAN_BENCH_MANY_CORES (default the first eight, or all there
# are; both as lists of core numbers, 0,1), VELMORAN_BENCH_ROUNDS (default
# 5), VELMORAN_BENCH_THREAD_ROUNDS (default 3).
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")/.." && pwd)
idle=$build/tests/bench_idle
floor=$build/tests/bench_floor
rounds=${VELMORAN_BENCH_ROUNDS:-5}
thread_rounds=${VELMORAN_BENCH_THREAD_ROUNDS:-3}
# The cores of this shell's affinity, one per line.
usable=$(python3 -c 'import os; print("\n".join(map(str, sorted(os.sched_getaffinity(0)))))')
cores=${VELMORAN_BENCH_CORES:-$(echo "$usable" | head -n 2 | paste -sd,)}
many=${VELMORAN_BENCH_MANY_CORES:-$(echo "$usable" | head -n 8 | paste -sd,)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# run SYSTEM CORES THREADS PROGRAM MODE OUT: one measurement, its row in OUT
# (empty THREADS: the game's own choice).
run() {
  local system=$1 on=$2 threads=$3 program=$4 mode=$5 out=$6
  local setting=()
  [ -n "$threads" ] && setting=(env "LP_NUM_THREADS=$threads")
  if [ "$system" = wayland ]; then
    "${setting[@]}" taskset -c "$on" "$here/tests/wayland/with_sway.sh" "$program" "$program" \
      "--$mode" >"$out" 2>"$out.err" || true
  else
    "${setting[@]}" taskset -c "$on" "$here/tests/with_xvfb.sh" --wm "$program" "--$mode" \
      >"$out" 2>"$out.err" || true
  fi
}

# The load % of a row file, and its tick rate; "-" when the run failed.
load_of() { awk 'NF >= 5 { print $3; found = 1 } END { if (!found) print "-" }' "$1"; }
ticks_of() { awk 'NF >= 5 { print $5; found = 1 } END { if (!found) print "-" }' "$1"; }

# Median and range of the numbers on stdin: "median (low-high)".
summary() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "-"; exit }
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.2f (%.2f-%.2f)\n", m, v[1], v[NR] }'
}

# pair LABEL SYSTEM CORES THREADS_A PROGRAM_A THREADS_B PROGRAM_B MODE: the
# rounds of A and B at the same time; one line of A, B and A / B.
pair() {
  local label=$1 system=$2 on=$3 threads_a=$4 a=$5 threads_b=$6 b=$7 mode=$8
  : >"$scratch/a.all"
  : >"$scratch/b.all"
  : >"$scratch/ratio.all"
  : >"$scratch/ticks.all"
  for _ in $(seq "$rounds"); do
    run "$system" "$on" "$threads_a" "$a" "$mode" "$scratch/a" &
    local a_pid=$!
    run "$system" "$on" "$threads_b" "$b" "$mode" "$scratch/b"
    wait "$a_pid"
    local load_a load_b
    load_a=$(load_of "$scratch/a")
    load_b=$(load_of "$scratch/b")
    if [ "$load_a" = - ] || [ "$load_b" = - ]; then
      echo "  $label: a run failed:" >&2
      cat "$scratch/a.err" "$scratch/b.err" >&2
      continue
    fi
    echo "$load_a" >>"$scratch/a.all"
    echo "$load_b" >>"$scratch/b.all"
    ticks_of "$scratch/a" >>"$scratch/ticks.all"
    awk -v a="$load_a" -v b="$load_b" 'BEGIN { if (b > 0) print a / b }' >>"$scratch/ratio.all"
  done
  printf '%-28s %-20s %-20s %-20s %s\n' "$label" "$(summary <"$scratch/a.all")" \
    "$(summary <"$scratch/b.all")" "$(summary <"$scratch/ratio.all")" \
    "$(summary <"$scratch/ticks.all")"
}

systems=(x11)
if command -v sway >/dev/null; then systems+=(wayland); else echo "no sway: Wayland left out"; fi

echo
echo "the idle game against its floors, at the same time on cores $cores, $rounds rounds"
echo "(load: % of one core, whole process; median (range))"
printf '%-28s %-20s %-20s %-20s %s\n' figure game floor "game / floor" "game ticks/s"
for system in "${systems[@]}"; do
  # On Wayland the minimized game is in sway's scratchpad: hidden.
  for mode in visible minimized camera; do
    pair "$mode $system" "$system" "$cores" "" "$idle" "" "$floor" "$mode"
  done
done

echo
[ "$thread_rounds" -gt 0 ] || exit 0
rounds=$thread_rounds
echo "rasterizer threads: the game with LP_NUM_THREADS=n against its own choice, at the same time, X11, $rounds rounds"
printf '%-28s %-20s %-20s %-20s %s\n' case "n threads" "own choice" "n / own" "n threads' ticks/s"
for on in "$cores" "$many"; do
  count=$(echo "$on" | tr ',' '\n' | wc -l)
  for threads in $(printf '%s\n' 0 1 2 "$count" | awk '!seen[$0]++'); do
    for mode in visible camera; do
      pair "$threads of $count cores, $mode" x11 "$on" "$threads" "$idle" "" "$idle" "$mode"
    done
  done
done
