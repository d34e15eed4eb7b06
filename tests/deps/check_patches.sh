#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The cross-built libraries of a prefix made by tools/deps/build.sh carry
# Debian's patches: for each source package it was built from (the list in
# the prefix's stamp), lists the Debian version and the patches applied,
# and fails when the record of that package is missing, names another
# version, or lacks a patch of the series that the version's Debian part
# (checked against its .dsc) gives. Only the packages that the target's
# script names in deps_upstream_only may have been built from their upstream
# tarball alone.
#   check_patches.sh PREFIX     (PREFIX: ROOT/TARGET-KEY)
# shellcheck source-path=SCRIPTDIR source=../check_preamble.sh
source "$(dirname "$0")/../check_preamble.sh"
prefix=${1:?usage: check_patches.sh PREFIX}
# shellcheck source=../../tools/deps/common.sh
source "$source_dir/tools/deps/common.sh"

# The target's script, for its deps_upstream_only.
target=$(basename "$prefix")
target=${target%-*}
# shellcheck source=/dev/null
source "$source_dir/tools/deps/$target.sh"

[ -f "$prefix/.complete" ] || {
  echo "check_patches: $prefix is no complete prefix" >&2
  exit 1
}

# The patch series of the Debian part $1, one name a line: Debian's own
# series file where there is one, else the plain one; comments, blank lines
# and patch options left out. A .diff.gz (format 1.0) brings its series as
# a new file.
series_of() {
  local part=$1
  case "$part" in
    *.debian.tar.*)
      tar -xOf "$part" debian/patches/debian.series 2>/dev/null ||
        tar -xOf "$part" debian/patches/series 2>/dev/null || true
      ;;
    *.diff.gz)
      zcat "$part" | awk '
        /^\+\+\+ / { in_series = ($2 ~ /\/debian\/patches\/series$/); next }
        /^--- / { in_series = 0 }
        in_series && /^\+/ { print substr($0, 2) }'
      ;;
  esac | sed 's/#.*//' | awk 'NF { print $1 }'
}

# Every package is looked at: a failure is counted, and the check fails at
# the end.
failures=0
count_failure() {
  echo "FAIL $*"
  failures=$((failures + 1))
}
while read -r package version; do
  [ -n "$package" ] || continue
  record=$(deps_record_dir "$prefix" "$package")
  dscs=("$record"/*.dsc)
  if [ ! -f "${dscs[0]}" ]; then
    count_failure "$package $version: no record of its sources in $record"
    continue
  fi
  dsc=${dscs[0]}
  recorded=$(sed -n 's/^Version: //p' "$dsc" | head -n 1)
  if [ "$recorded" != "$version" ]; then
    count_failure "$package: built from $version, but its record is of $recorded"
    continue
  fi
  if [ -f "$record/upstream-only" ]; then
    if [[ " ${deps_upstream_only[*]:-} " != *" $package "* ]]; then
      count_failure "$package $version: built from its upstream tarball alone"
      continue
    fi
    echo "$package $version: upstream tarball alone (the mirror had no Debian part)"
    continue
  fi
  part=$(deps_debian_part "$dsc")
  series=()
  if [ -n "$part" ]; then
    if ! deps_check_sha256 "$record/$part" "$(deps_dsc_sha256 "$part" "$dsc")" 2>"$scratch/err"; then
      count_failure "$package $version: $(cat "$scratch/err")"
      continue
    fi
    mapfile -t series < <(series_of "$record/$part")
  fi
  mapfile -t applied <"$record/applied-patches"
  lacking=()
  for patch in "${series[@]}"; do
    [[ " ${applied[*]} " == *" $patch "* ]] || lacking+=("$patch")
  done
  if [ ${#lacking[@]} -gt 0 ]; then
    count_failure "$package $version: the sources lack ${#lacking[@]} of ${#series[@]} patches: ${lacking[*]}"
  else
    echo "$package $version: ${#series[@]} patches applied${series[*]:+: ${series[*]}}"
  fi
done <"$prefix/.complete"

[ "$failures" -eq 0 ] || {
  echo "check_patches: $failures package(s) without all their patches"
  exit 1
}
echo "check_patches: every library of $prefix carries its Debian patches"
