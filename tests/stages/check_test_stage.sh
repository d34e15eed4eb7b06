#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/run_test_stage.sh, the runner of make test's stages, against small
# stand-in stages: it names the stage before and its time after, keeps the
# stage's status, and fails a stage that passed but left anything in its
# fresh HOME, TMPDIR or XDG folders, naming what it left.
#   check_test_stage.sh
# shellcheck source-path=SCRIPTDIR source=../check_preamble.sh
source "$(dirname "$0")/../check_preamble.sh"
runner=$source_dir/tools/run_test_stage.sh

failures=0
# name # what the stage runs (bash -c) # status # a line the output must hold
while IFS='#' read -r name stage want_status want_line; do
  [ -z "$name" ] && continue
  status=0
  TMPDIR=$scratch bash "$runner" 2 4 "a stand-in" bash -c "$stage" >"$scratch/out" 2>&1 || status=$?
  problems=()
  [ "$status" -eq "$want_status" ] || problems+=("status $status, not $want_status")
  grep -qxF "==== make test, stage 2 of 4: a stand-in ====" "$scratch/out" || problems+=("no opening line")
  grep -qE '^==== stage 2 of 4 \(a stand-in\) (passed|failed \(status [0-9]+\)) in [0-9]+ min [0-9]+ s ====$' \
    "$scratch/out" || problems+=("no closing line with the time")
  [ -z "$want_line" ] || grep -qxF -- "$want_line" "$scratch/out" || problems+=("no line '$want_line'")
  [ -z "$(ls -A "$scratch" | grep -v '^out$')" ] || problems+=("the fresh folders stay: $(ls "$scratch")")
  if [ ${#problems[@]} -gt 0 ]; then
    failures=$((failures + 1))
    echo "FAIL $name: ${problems[*]}"
    sed 's/^/  /' "$scratch/out"
  else
    echo "ok   $name"
  fi
done <<'CASES'
a stage that leaves nothing passes#echo tests ran#0#tests ran
a stage that fails keeps its status#exit 3#3#==== stage 2 of 4 (a stand-in) failed (status 3) in 0 min 0 s ====
a file left in the home fails the stage and is named#touch "$HOME/.npmrc"#1#  home/.npmrc
a folder left in the temporary folder is named#mkdir "$TMPDIR/mldbm-elf-x"#1#  tmp/mldbm-elf-x
a cache in XDG_CACHE_HOME lands in the fresh home#mkdir -p "$XDG_CACHE_HOME/mesa_shader_cache"#1#  home/.cache/mesa_shader_cache
a failing stage that also leaves a file keeps its own status#touch "$HOME/x"; exit 4#4#  home/x
CASES
[ "$failures" -eq 0 ] || fail "$failures case(s) failed"
echo "check_test_stage: every case as expected"
