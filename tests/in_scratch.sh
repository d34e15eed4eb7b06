#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command with a home and a temporary folder of its own, in a scratch
# folder that goes when the command ends, so that nothing the command or the
# tools it starts leave behind (Mesa's shader cache, fontconfig's cache, a
# window manager's log, a browser's profile, Wine's menu entries and server
# folder, Valgrind's pipes) outlives it:
#   in_scratch.sh COMMAND [ARGS...]
# HOME, TMPDIR and the XDG folders point into the scratch folder;
# VELMORAN_SCRATCH names it. The command's exit status is the script's.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export VELMORAN_SCRATCH=$scratch
source "$(dirname "$0")/scratch_home.sh"
mapfile -t home < <(home_environment "$scratch/home")
export "${home[@]}" TMPDIR="$scratch/tmp"
mkdir -p "$HOME" "$TMPDIR"
status=0
"$@" || status=$?
exit "$status"
