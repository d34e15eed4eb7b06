#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/setup.sh against a pretend system: dpkg-query, apt-get, sudo and id
# are stand-ins on a PATH of their own that report which packages are missing
# and record what would have run. The few system tools the script needs are
# reached through small scripts of our own, so nothing outside the scratch
# folder is touched. For each case: the exit status, what the person is told,
# and which apt-get runs happen, as whom and with which DEBIAN_FRONTEND.
#   check_setup.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
setup=$(cd "$here/../.." && pwd)/tools/setup.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

bin=$scratch/bin
mkdir -p "$bin"
for tool in bash grep cat env; do
  printf '#!/bin/sh\nexec %s "$@"\n' "$(command -v "$tool")" >"$bin/$tool"
done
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
# Records each run but --version (the script's question whether it may run
# apt-get at all); with APT_FAILS=yes every run fails.
cat >"$bin/apt-get" <<'TOOL'
#!/bin/bash
[ "$1" = --version ] && exit 0
echo "${AS:-self} apt-get $* (frontend ${DEBIAN_FRONTEND:-unset})" >>"$CALLS"
[ "$APT_FAILS" != yes ]
TOOL
# As the real one: a fresh environment for the command, but for the
# VAR=value words before it. SUDO is what it allows: all (any command, any
# variable), apt-get (that command alone, and no variable: sudoers without
# SETENV) or nothing (a user who is not in sudoers or has no password to
# give).
cat >"$bin/sudo" <<'TOOL'
#!/bin/bash
case $1 in -n | -v) shift ;; esac
if [ "$SUDO" = nothing ]; then
  echo "sudo: a password is required" >&2
  exit 1
fi
[ $# -gt 0 ] || exit 0
vars=()
while [[ $1 == *=* ]]; do vars+=("$1") && shift; done
if [ "$SUDO" = apt-get ]; then
  if [ ${#vars[@]} -gt 0 ]; then
    echo "sudo: sorry, you are not allowed to set the following environment variables: ${vars[*]%%=*}" >&2
    exit 1
  fi
  if [ "$1" != apt-get ]; then
    echo "Sorry, user $USER is not allowed to execute '$*' as root." >&2
    exit 1
  fi
fi
exec env -i PATH="$PATH" CALLS="$CALLS" APT_FAILS="$APT_FAILS" AS=sudo "${vars[@]}" "$@"
TOOL
cat >"$bin/true" <<'TOOL'
#!/bin/bash
TOOL
chmod +x "$bin"/*

# Runs setup.sh GROUP as UID, with no sudo or one that allows SUDO (all,
# apt-get or nothing), MISSING being the packages absent, apt-get failing
# when APT is "fails"; leaves the status, stderr and calls in the scratch
# dir.
run() {
  local group=$1 uid=$2 with_sudo=$3 apt=$4
  local path=$scratch/path
  rm -rf "$path" && mkdir "$path"
  for tool in "$bin"/*; do
    [ "$(basename "$tool")" = sudo ] && [ "$with_sudo" = none ] && continue
    ln -s "$tool" "$path/"
  done
  : >"$scratch/calls"
  status=0
  env -i PATH="$path" UID_SEEN="$uid" MISSING="$MISSING" CALLS="$scratch/calls" USER=player \
    SUDO="$with_sudo" APT_FAILS="$([ "$apt" = fails ] && echo yes || echo no)" \
    bash "$setup" "$group" </dev/null >"$scratch/out" 2>"$scratch/err" || status=$?
}

failures=0
# name # group # uid # sudo: none, or what it allows: all, apt-get or nothing #
# apt-get: works or fails # missing # status # a line of stderr (SETUP for the
# script's path; none: stderr stays empty) # the apt-get runs, ';' between
while IFS='#' read -r name group uid with_sudo apt missing want_status want_err want_calls; do
  [ -z "$name" ] && continue
  MISSING=$missing
  run "$group" "$uid" "$with_sudo" "$apt"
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
nothing missing, as a user without sudo#test#1000#none#works##0##
a package missing, as a user without sudo: the line for root#run#1000#none#works#libsdl2-dev#1#  apt-get update && apt-get install -y --no-install-recommends libsdl2-dev#
several missing: all of them on the one line#test#1000#none#works#cmake xvfb lintian#1#  apt-get update && apt-get install -y --no-install-recommends cmake xvfb lintian#
a package missing, as a user whose sudo refuses: the line for root#run#1000#nothing#works#libsdl2-dev#1#  apt-get update && apt-get install -y --no-install-recommends libsdl2-dev#
a package missing, as a user with sudo: the frontend reaches apt-get#run#1000#all#works#libsdl2-dev#0##sudo apt-get update (frontend noninteractive);sudo apt-get install -y --no-install-recommends libsdl2-dev (frontend noninteractive)
a package missing, as a user whose sudo allows apt-get alone, no variable: apt-get without the frontend#run#1000#apt-get#works#libsdl2-dev#0##sudo apt-get update (frontend unset);sudo apt-get install -y --no-install-recommends libsdl2-dev (frontend unset)
a package missing, the install failing through sudo: the line for root#run#1000#all#fails#libsdl2-dev#1#  apt-get update && apt-get install -y --no-install-recommends libsdl2-dev#sudo apt-get update (frontend noninteractive)
a package missing, as root#run#0#none#works#libjpeg-dev#0##self apt-get update (frontend noninteractive);self apt-get install -y --no-install-recommends libjpeg-dev (frontend noninteractive)
the install failing as root: apt-get's status, no line for root#run#0#none#fails#libjpeg-dev#1##self apt-get update (frontend noninteractive)
the game's set-up asks for no test tool#run#1000#none#works#xvfb libgtest-dev lintian appstream file#0##
the package's set-up asks for file, not for the test tools#package#0#none#works#file xvfb wine emscripten chromium#0##self apt-get update (frontend noninteractive);self apt-get install -y --no-install-recommends file (frontend noninteractive)
the test set-up asks for the test tools#test#0#none#works#libgtest-dev xvfb#0##self apt-get update (frontend noninteractive);self apt-get install -y --no-install-recommends libgtest-dev xvfb (frontend noninteractive)
an unknown group#tests#0#none#works##2#usage: SETUP [run|package|test]#
CASES
[ "$failures" -eq 0 ] || { echo "check_setup: $failures case(s) failed"; exit 1; }
echo "check_setup: every case as expected"
