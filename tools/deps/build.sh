#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libraries that a target needs from Debian's source packages into
# a prefix, and prints the prefix's path as the last line on stdout:
#   tools/deps/build.sh TARGET [ROOT]
# TARGET names tools/deps/TARGET.sh, which lists the source packages and
# builds each one. ROOT (default build-deps/ in the source tree) holds one
# prefix per target, named by a key made of the full Debian versions apt
# offers now and the hash of the scripts that build them. A complete prefix
# (its stamp is there) is reused; anything else is built from nothing, beside
# the older prefixes of the target, which are removed only once the new one
# is complete: a failed build leaves the last good one in place. Each prefix
# records the source packages it was built from and the patches applied
# (share/velmoran-deps/).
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
dsc_names=()
for package in "${deps_packages[@]}"; do
  version=$(deps_source_version "$package")
  [ -n "$version" ] || {
    echo "deps: apt offers no source package '$package'" >&2
    exit 1
  }
  key_lines+=("$package $version")
  dsc_names+=("$(deps_dsc_name "$package")")
done
built_from=("${key_lines[@]}")
for f in "$here/common.sh" "$here/build.sh" "$here/$target.sh" "${deps_inputs[@]}"; do
  key_lines+=("$(sha256sum <"$f" | cut -d' ' -f1)")
done
key=$(printf '%s\n' "${key_lines[@]}" | sha256sum | cut -c1-16)
prefix="$root/$target-$key"

if [ -f "$prefix/.complete" ]; then
  echo "deps: reusing $prefix" >&2
else
  echo "deps: building $prefix from: ${built_from[*]}" >&2
  work="$prefix.work"
  rm -rf "$prefix" "$work"
  mkdir -p "$prefix" "$work"
  for i in "${!deps_packages[@]}"; do
    package=${deps_packages[$i]}
    echo "deps: $package" >&2
    source_tree=$(deps_fetch_source "$package" "$work/src")
    "deps_build_${package//-/_}" "$source_tree" "$prefix" >&2
    deps_record_source "$package" "$work/src/${dsc_names[$i]}" "$source_tree" "$prefix"
  done
  if declare -F deps_finish >/dev/null; then deps_finish "$prefix" >&2; fi
  printf '%s\n' "${built_from[@]}" >"$prefix/.complete"
  rm -rf "$work"
  for old in "$root/$target"-*; do
    [ "$old" = "$prefix" ] || rm -rf "$old"
  done
fi
echo "$prefix"
