#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the benchmarks of a build tree (default build/): those that need a
# display under a private Xvfb, the others as they are.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tests/with_xvfb.sh" "$build/tests/bench_render"
"$build/tests/bench_game"
"$build/tests/bench_text"
# Minimizing needs a window manager.
"$here/tests/with_xvfb.sh" --wm "$build/tests/bench_idle"
