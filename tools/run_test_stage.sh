#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one stage of make test and tells where the run is: a line with the
# stage's number and name before it, one with its time and outcome after it.
#   run_test_stage.sh NUMBER TOTAL NAME COMMAND [ARGS...]
# The stage runs with a HOME and a TMPDIR of its own, fresh and empty (the
# XDG folders in that home), and fails when it leaves anything in either:
# every test keeps what it and the tools it starts write (caches, profiles,
# logs, sockets) in its own scratch folder, for root and for any user. The
# status is the command's, or 1 when only the check failed.
set -euo pipefail
[ $# -ge 4 ] || {
  echo "usage: $0 NUMBER TOTAL NAME COMMAND [ARGS...]" >&2
  exit 2
}
stage="stage $1 of $2"
name=$3
shift 3

fresh=$(mktemp -d -t velmoran-stage.XXXXXX)
trap 'rm -rf "$fresh"' EXIT
mkdir "$fresh/home" "$fresh/tmp"
echo "==== make test, $stage: $name ===="
started=$SECONDS
status=0
source "$(dirname "$0")/../tests/scratch_home.sh"
mapfile -t home < <(home_environment "$fresh/home")
env "${home[@]}" TMPDIR="$fresh/tmp" "$@" || status=$?

left=$(cd "$fresh" && find home tmp -mindepth 1 | sort)
if [ -n "$left" ]; then
  echo "$stage ($name) left files in its fresh HOME and TMPDIR, where no test may write:"
  head -n 40 <<<"$left" | sed 's/^/  /'
  count=$(wc -l <<<"$left")
  [ "$count" -le 40 ] || echo "  and $((count - 40)) more"
  [ "$status" -ne 0 ] || status=1
fi
took=$((SECONDS - started))
outcome=passed
[ "$status" -eq 0 ] || outcome="failed (status $status)"
echo "==== $stage ($name) $outcome in $((took / 60)) min $((took % 60)) s ===="
exit "$status"
