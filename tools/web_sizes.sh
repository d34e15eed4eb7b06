#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the size of each file of the web page in FOLDER, raw and gzipped
# (as a server would send it), and the totals:
#   web_sizes.sh FOLDER
set -euo pipefail
cd "$1"
raw_total=0
gz_total=0
printf '%-16s %10s %10s\n' file bytes gzipped
for f in velmoran.html velmoran.js velmoran.wasm velmoran.data velmoran.png; do
  raw=$(stat -c %s "$f")
  gz=$(gzip -9 -c "$f" | wc -c)
  raw_total=$((raw_total + raw))
  gz_total=$((gz_total + gz))
  printf '%-16s %10d %10d\n' "$f" "$raw" "$gz"
done
printf '%-16s %10d %10d\n' total "$raw_total" "$gz_total"
