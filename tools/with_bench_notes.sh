#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the benchmarks (a command such as tools/run_benchmarks.sh) and says in
# our words what the library's own warning means, once, in place of the
# warning that each benchmark program prints:
#   with_bench_notes.sh COMMAND [ARGS...]
# Debian builds Google Benchmark without NDEBUG, so every program that uses
# it starts with "***WARNING*** Library was built as DEBUG. Timings may be
# affected." The rest of the standard error passes as it is; the status is
# the command's.
set -euo pipefail
note='Note: "Library was built as DEBUG" is Google Benchmark speaking of its own build:
Debian builds the library with its internal checks on. Our code is built as
RelWithDebInfo, and the figures that count are ratios to a floor measured
through the same library in the same run.'
# Line by line, as the lines come (awk would hold them in its buffer).
explain() {
  local line said=0
  while IFS= read -r line || [ -n "$line" ]; do
    if [[ $line == *"WARNING*** Library was built as DEBUG"* ]]; then
      [ "$said" -eq 1 ] || printf '%s\n' "$note"
      said=1
    else
      printf '%s\n' "$line"
    fi
  done
}
# The command's standard error through the filter, its output straight on.
exec 4>&1
status=0
"$@" 2>&1 >&4 4>&- | explain >&2 4>&- || status=${PIPESTATUS[0]}
exit "$status"
