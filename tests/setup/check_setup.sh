#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/setup.sh against a pretend system: dpkg-query, apt-get, sudo and id
# are stand-ins on a PATH of their own that report which packages are missing
# and record what would have run. For each case: the exit status, what the
# person is told, and which apt-get runs happen, as whom.
#   check_setup.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
setup=$(cd "$here/../.." && pwd)/tools/setup.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

bin=$scratch/bin
mkdir -p "$bin"
for tool in bash grep cat; do ln -s "$(command -v $tool)" "$bin/$tool"; done
# Installed unless named in $MISSING.
cat >"$bin/dpkg-query" <<'TOOL'
#!/bin/bash
package=${!#}
case " $MISSING " in *" $package "*) exit 1 ;; esac
printf 'install ok installed'
TOOL
cat >"$bin/id" <<'TOOL'
#!/bin/bash
echo "$UID_SEEN"
TOOL
cat >"$bin/apt-get" <<'TOOL'
#!/bin/bash
echo "${AS:-self} apt-get $*" >>"$CALLS"
TOOL
cat >"$bin/sudo" <<'TOOL'
#!/bin/bash
AS=sudo "$@"
TOOL
chmod +x "$bin"/*

# Runs setup.sh GROUP as UID, with or without sudo on the PATH, MISSING being
# the packages absent; leaves the status, stderr and calls in the scratch dir.
run() {
  local group=$1 uid=$2 with_sudo=$3
  local path=$scratch/path
  rm -rf "$path" && mkdir "$path"
  for tool in "$bin"/*; do
    [ "$(basename "$tool")" = sudo ] && [ "$with_sudo" = no ] && continue
    ln -s "$tool" "$path/"
  done
  : >"$scratch/calls"
  status=0
  env -i PATH="$path" UID_SEEN="$uid" MISSING="$MISSING" CALLS="$scratch/calls" \
    bash "$setup" "$group" >"$scratch/out" 2>"$scratch/err" || status=$?
}

failures=0
# name # group # uid # sudo on PATH # missing # status # a line of stderr (SETUP
# for the script's path; none: stderr stays empty) # the apt-get runs, ';' between
while IFS='#' read -r name group uid with_sudo missing want_status want_err want_calls; do
  [ -z "$name" ] && continue
  MISSING=$missing
  run "$group" "$uid" "$with_sudo"
  calls=$(paste -sd';' "$scratch/calls" 2>/dev/null || true)
  problems=()
  [ "$status" -eq "$want_status" ] || problems+=("status $status, not $want_status")
  want_err=${want_err//SETUP/$setup}
  if [ -n "$want_err" ]; then
    grep -qxF -- "$want_err" "$scratch/err" || problems+=("stderr lacks the line '$want_err'")
  elif [ -s "$scratch/err" ]; then
    problems+=("stderr is not empty")
  fi
  [ "$calls" = "$want_calls" ] || problems+=("apt-get runs '$calls', not '$want_calls'")
  if [ ${#problems[@]} -gt 0 ]; then
    failures=$((failures + 1))
    echo "FAIL $name: ${problems[*]}"
    echo "  stdout: $(cat "$scratch/out")"
    echo "  stderr: $(cat "$scratch/err")"
  else
    echo "ok   $name"
  fi
done <<'CASES'
nothing missing, as a user without sudo#test#1000#no##0##
a package missing, as a user without sudo: the line for root#run#1000#no#libsdl2-dev#1#  apt-get update && apt-get install -y --no-install-recommends libsdl2-dev#
several missing: all of them on the one line#test#1000#no#cmake xvfb lintian#1#  apt-get update && apt-get install -y --no-install-recommends cmake xvfb lintian#
a package missing, as a user with sudo#run#1000#yes#libsdl2-dev#0##sudo apt-get update;sudo apt-get install -y --no-install-recommends libsdl2-dev
a package missing, as root#run#0#no#libjpeg-dev#0##self apt-get update;self apt-get install -y --no-install-recommends libjpeg-dev
the game's set-up asks for no test tool#run#1000#no#xvfb libgtest-dev lintian appstream#0##
the test set-up asks for the test tools#test#0#no#libgtest-dev xvfb#0##self apt-get update;self apt-get install -y --no-install-recommends libgtest-dev xvfb
an unknown group#tests#0#no##2#usage: SETUP [run|test]#
CASES
[ "$failures" -eq 0 ] || { echo "check_setup: $failures case(s) failed"; exit 1; }
echo "check_setup: every case as expected"
