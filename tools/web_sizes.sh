#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the size of each file of the web page in FOLDER (the page's folder
# of a web build), raw and gzipped (as a server would send it), and the
# totals of what a first visit loads (the licences aside):
#   web_sizes.sh FOLDER
set -euo pipefail
cd "$1"
raw_total=0
gz_total=0
printf '%-22s %10s %10s\n' file bytes gzipped
for f in index.html velmoran.js velmoran.wasm velmoran.data sw.js manifest.webmanifest icons/*.png; do
  raw=$(stat -c %s "$f")
  gz=$(gzip -9 -c "$f" | wc -c)
  raw_total=$((raw_total + raw))
  gz_total=$((gz_total + gz))
  printf '%-22s %10d %10d\n' "$f" "$raw" "$gz"
done
printf '%-22s %10d %10d\n' total "$raw_total" "$gz_total"
