# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: MIT
# The start every shell check of the tests shares, sourced first:
#   source "$(dirname "$0")/../check_preamble.sh"
# It sets strict mode and gives the check
#   check       its name (its file's, without .sh), which its messages carry;
#   here        the check's own folder; source_dir the source tree;
#   scratch     a folder of its own, removed when the check ends;
#   on_exit     run at the end with the exit status, when the check defines
#               it (to end programs it started, say);
#   fail MESSAGE...  says what is wrong, under the check's name (and the
#               case's, while $case_name names one), and ends the check with
#               status 1; MESSAGE is printed as it is (a path's backslashes
#               are no escapes);
#   nl          a line break, which joins the lines of a message.
# (The names are the checks' to use: shellcheck sees none of them used here.)
set -euo pipefail
check=$(basename "$0" .sh)
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
scratch=$(mktemp -d)
# shellcheck disable=SC2154
trap 'status=$?
  if declare -F on_exit >/dev/null; then on_exit "$status" || true; fi
  rm -rf "$scratch"
  exit "$status"' EXIT
nl=$'\n'
fail() {
  printf '%s: %s%s\n' "$check" "${case_name:+$case_name: }" "$*" >&2
  failed=1
  exit 1
}
