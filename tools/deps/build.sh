#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libraries that a target needs from Debian's source packages into
# a prefix, and prints the prefix's path as the last line on stdout:
#   tools/deps/build.sh TARGET [ROOT]
# TARGET names tools/deps/TARGET.sh, which lists the source packages and
# builds each one. ROOT (default build-deps/ in the source tree) holds one
# prefix per target, named by a key made of the versions apt offers now and
# the hash of the scripts that build them. A complete prefix (its stamp is
# there) is reused; anything else is built from nothing. Older prefixes of
# the same target are removed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
target=${1:?usage: build.sh TARGET [ROOT]}
root=$(mkdir -p "${2:-$source_dir/build-deps}" && cd "${2:-$source_dir/build-deps}" && pwd)
[ -f "$here/$target.sh" ] || {
  echo "deps: no target '$target' ($here/$target.sh)" >&2
  exit 2
}

# shellcheck source=common.sh
source "$here/common.sh"
# The target script sets deps_packages (source package names, in build
# order), deps_inputs (further files whose content the build depends on) and
# defines deps_build_PACKAGE SOURCE_DIR PREFIX for each package, with '-'
# in the name read as '_'; an optional deps_finish PREFIX runs last.
# shellcheck source=/dev/null
source "$here/$target.sh"

# One build of a target at a time: parallel callers wait and then reuse it.
exec 9>"$root/$target.lock"
flock 9

deps_apt_init "$root/apt"
key_lines=()
for package in "${deps_packages[@]}"; do
  dsc=$(deps_dsc_name "$package")
  [ -n "$dsc" ] || {
    echo "deps: apt offers no source package '$package'" >&2
    exit 1
  }
  key_lines+=("$dsc")
done
for f in "$here/common.sh" "$here/build.sh" "$here/$target.sh" "${deps_inputs[@]}"; do
  key_lines+=("$(sha256sum <"$f" | cut -d' ' -f1)")
done
key=$(printf '%s\n' "${key_lines[@]}" | sha256sum | cut -c1-16)
prefix="$root/$target-$key"

if [ -f "$prefix/.complete" ]; then
  echo "deps: reusing $prefix" >&2
else
  echo "deps: building $prefix from: ${key_lines[*]:0:${#deps_packages[@]}}" >&2
  for old in "$root/$target"-*; do
    [ -d "$old" ] && rm -rf "$old"
  done
  work="$prefix.work"
  rm -rf "$work"
  mkdir -p "$prefix" "$work"
  for package in "${deps_packages[@]}"; do
    echo "deps: $package" >&2
    source_tree=$(deps_fetch_source "$package" "$work/src")
    "deps_build_${package//-/_}" "$source_tree" "$prefix" >&2
  done
  if declare -F deps_finish >/dev/null; then deps_finish "$prefix" >&2; fi
  printf '%s\n' "${key_lines[@]}" >"$prefix/.complete"
  rm -rf "$work"
fi
echo "$prefix"
