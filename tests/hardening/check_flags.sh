#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The flags our own sources are compiled with, as the build folder's
# compile_commands.json gives them: Debian's hardening (checked string and
# memory functions, stack protection) in a plain build; the sanitizers, and
# no _FORTIFY_SOURCE, which they do not go with, in a sanitized one.
#   check_flags.sh BUILD_DIR ON|OFF     (ON: the build has VELMORAN_SANITIZE)
set -euo pipefail
commands=$1/compile_commands.json
sanitized=$2
[ -f "$commands" ] || {
  echo "check_flags: no $commands" >&2
  exit 1
}
# The command lines that compile the game's rules (game/) into the game's
# library (test programs may add flags of their own).
lines=$(grep '"command":' "$commands" | grep -E 'velmoran_game\.dir/game/[a-z_]+\.cpp' || true)
[ -n "$lines" ] || {
  echo "check_flags: $commands compiles nothing of game/" >&2
  exit 1
}
count() { grep -c -e "$1" <<<"$lines" || true; }
total=$(wc -l <<<"$lines")
fortified=$(count '-D_FORTIFY_SOURCE=')
protected=$(count '-fstack-protector-strong')
sanitizers=$(count '-fsanitize=address,undefined')
if [ "$sanitized" = ON ]; then
  want="0 0 $total"
else
  want="$total $total 0"
fi
got="$fortified $protected $sanitizers"
if [ "$got" != "$want" ]; then
  echo "check_flags: of $total compiles of game/, with _FORTIFY_SOURCE, stack protection," \
    "the sanitizers: $got, not $want" >&2
  exit 1
fi
echo "check_flags: $total compiles of game/ as a build with VELMORAN_SANITIZE=$sanitized should be"
