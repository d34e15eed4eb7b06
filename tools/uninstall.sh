#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Removes what `cmake --install BUILD --prefix PREFIX` put in place, as its
# manifest lists it, and then the folders that held only those files, up to
# and including the prefix (the folder that holds every file of the
# install): a folder that holds anything else stays, with all it holds.
#   uninstall.sh [BUILD]      (BUILD: build, unless given)
set -euo pipefail
manifest=${1:-build}/install_manifest.txt
[ -f "$manifest" ] || {
  echo "uninstall: no $manifest: nothing was installed from ${1:-build}" >&2
  exit 1
}

files=()
while IFS= read -r file || [ -n "$file" ]; do
  [ -n "$file" ] || continue
  [[ $file == /* ]] || {
    echo "uninstall: $manifest names a path that is not absolute: $file" >&2
    exit 1
  }
  files+=("$file")
done <"$manifest"
[ ${#files[@]} -gt 0 ] || exit 0

# The prefix: the deepest folder that holds every file.
prefix=$(dirname "${files[0]}")
for file in "${files[@]}"; do
  while [[ $file != "$prefix"/* ]]; do prefix=$(dirname "$prefix"); done
done
[ "$prefix" != / ] || {
  echo "uninstall: the files of $manifest share no folder but /" >&2
  exit 1
}

for file in "${files[@]}"; do
  if [ -f "$file" ] || [ -L "$file" ]; then rm -v -- "$file"; fi
done
# Deepest first, so that a folder is empty once its own folders are gone.
while IFS= read -r folder; do
  if [ -d "$folder" ] && [ -z "$(ls -A -- "$folder")" ]; then rmdir -v -- "$folder"; fi
done < <(
  for file in "${files[@]}"; do
    folder=$(dirname "$file")
    while [[ $folder == "$prefix"/* ]]; do
      echo "$folder"
      folder=$(dirname "$folder")
    done
  done | sort -u -r
  echo "$prefix"
)
