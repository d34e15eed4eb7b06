# SPDX-License-Identifier: MIT
# The part of the dependency build that every target shares, sourced by
# build.sh: fetching Debian source packages through a deb-src list of our
# own (the system's apt configuration is left alone, no root needed),
# checking every file against the hashes that the signed archive index and
# the .dsc give, and unpacking the upstream tarball.
#
# Debian's mirror keeps only the current revision of a source package, so we
# build whatever revision apt offers now and key the prefix by it.

deps_apt_dir=""

# Runs apt-get or apt-cache ($1) with the private source list.
deps_apt() {
  local tool=$1
  shift
  "$tool" -q -o Dir::Etc::SourceList="$deps_apt_dir/sources.list" \
    -o Dir::Etc::SourceParts="$deps_apt_dir/sources.list.d" \
    -o Dir::State::Lists="$deps_apt_dir/lists" \
    -o Dir::Cache="$deps_apt_dir/cache" \
    -o Debug::NoLocking=1 "$@"
}

# Sets up the private apt state under $1 and reads the source indexes.
deps_apt_init() {
  deps_apt_dir=$1
  mkdir -p "$deps_apt_dir/lists/partial" "$deps_apt_dir/cache/archives/partial" \
    "$deps_apt_dir/sources.list.d"
  local mirror=${VELMORAN_DEBIAN_MIRROR:-http://deb.debian.org/debian}
  local security=${VELMORAN_DEBIAN_SECURITY:-http://deb.debian.org/debian-security}
  cat >"$deps_apt_dir/sources.list" <<LIST
deb-src $mirror bookworm main
deb-src $mirror bookworm-updates main
deb-src $security bookworm-security main
LIST
  deps_apt apt-get update >&2
}

# The files of source package $1 that apt would fetch now, one per line:
# URI, file name, size and SHA256:hash.
deps_source_uris() {
  deps_apt apt-get source --print-uris "$1" 2>/dev/null | grep "^'" | tr -d "'"
}

# The .dsc file name of source package $1: it names the version apt offers.
deps_dsc_name() {
  deps_source_uris "$1" | awk '$2 ~ /\.dsc$/ { print $2 }'
}

# The SHA-256 that $2 (a .dsc) gives for the file named $1, empty if none.
deps_dsc_sha256() {
  awk -v name="$1" '
    /^Checksums-Sha256:/ { in_list = 1; next }
    /^[^ ]/ { in_list = 0 }
    in_list && $3 == name { print $1 }' "$2"
}

# Fails unless file $1 has SHA-256 $2.
deps_check_sha256() {
  local actual
  actual=$(sha256sum "$1" | cut -d' ' -f1)
  if [ -z "$2" ] || [ "$actual" != "$2" ]; then
    echo "deps: $1 does not match its SHA-256 (expected '${2}', got $actual)" >&2
    return 1
  fi
}

# Downloads source package $1 into $2 and unpacks its upstream tarball into
# $2/$1; prints that folder. apt's exit status is not trusted either way:
# the mirror may lack a file we do not need (a Debian tarball) and say so
# with a failure. What counts is that the .dsc matches the archive index and
# that every file present, and the upstream tarball at least, matches the
# .dsc.
deps_fetch_source() {
  local package=$1 dir=$2
  mkdir -p "$dir"
  local uris
  uris=$(deps_source_uris "$package")
  local dsc dsc_hash
  dsc=$(awk '$2 ~ /\.dsc$/ { print $2 }' <<<"$uris")
  dsc_hash=$(awk '$2 ~ /\.dsc$/ { sub(/^SHA256:/, "", $4); print $4 }' <<<"$uris")
  if [ -z "$dsc" ]; then
    echo "deps: apt offers no source package '$package'" >&2
    return 1
  fi
  (cd "$dir" && deps_apt apt-get source --download-only "$package" >&2) ||
    echo "deps: apt-get source $package failed; checking what arrived" >&2
  deps_check_sha256 "$dir/$dsc" "$dsc_hash"

  local upstream="" name
  while read -r name; do
    [ -e "$dir/$name" ] || continue
    deps_check_sha256 "$dir/$name" "$(deps_dsc_sha256 "$name" "$dir/$dsc")"
    case "$name" in
      *.asc) ;;
      *.orig.tar.*) upstream=$name ;;
    esac
  done < <(awk '/^Checksums-Sha256:/ { f = 1; next } /^[^ ]/ { f = 0 } f { print $3 }' "$dir/$dsc")
  if [ -z "$upstream" ]; then
    echo "deps: the upstream tarball of $package did not arrive" >&2
    return 1
  fi
  rm -rf "${dir:?}/$package"
  mkdir -p "$dir/$package"
  tar -xf "$dir/$upstream" -C "$dir/$package" --strip-components=1
  echo "$dir/$package"
}
