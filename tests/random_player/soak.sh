#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Many thousands of games by the random player, in shards of consecutive
# seeds run side by side, and the sums of their figures.
#   soak.sh TEST_BINARY [GAMES] [SHARDS] [FIRST_SEED]
# A game that broke a rule is printed with its seed; replay it alone with
#   VELMORAN_RANDOM_SEED=<seed> VELMORAN_RANDOM_GAMES=1 TEST_BINARY
set -euo pipefail

binary=$1
games=${2:-20000}
shards=${3:-$(nproc)}
first=${4:-1000001}

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
per_shard=$(((games + shards - 1) / shards))
pids=()
for ((i = 0; i < shards; i++)); do
  seed=$((first + i * per_shard))
  VELMORAN_RANDOM_SEED=$seed VELMORAN_RANDOM_GAMES=$per_shard \
    "$binary" --gtest_brief=1 >"$dir/shard$i" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

grep -h '^seed ' "$dir"/shard* || true
# Sum the figures field by field: "name value," pairs after the seed range.
grep -h '^random player:' "$dir"/shard* | sed 's/.*seeds [0-9.]*: //' | awk -F', ' '
  { for (i = 1; i <= NF; i++) { n = split($i, w, " "); v = w[n]; name = $i; sub(/ [0-9]+$/, "", name);
      if (!(name in sum)) order[++count] = name; sum[name] += v } }
  END { line = "soak:"; for (i = 1; i <= count; i++) line = line (i > 1 ? "," : "") " " order[i] " " sum[order[i]];
        print line }'
exit $status
