# SPDX-License-Identifier: MIT
# The part of the dependency build that every target shares, sourced by
# build.sh: fetching Debian source packages through a deb-src list of our
# own, made from the Debian entries of the machine's apt sources (the
# system's apt configuration is left alone, no root needed), checking every
# file against the hashes that the signed archive index and the .dsc give,
# and unpacking them as Debian does, its patches applied.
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

# The machine's Debian sources turned into deb-src entries of the
# deb822 form, on stdout: each entry of /etc/apt/sources.list and of
# /etc/apt/sources.list.d/*.list or *.sources whose suite is this release
# ($1, its codename), its updates or its security updates, main only, with
# the entry's own Signed-By. Other archives (backports, third parties) are
# left out: they would offer other versions than Debian's release. $2 is
# apt's configuration folder, /etc/apt unless given.
deps_debian_sources() {
  local codename=$1 etc=${2:-/etc/apt}
  local lists=() parts=() f
  [ -f "$etc/sources.list" ] && lists+=("$etc/sources.list")
  for f in "$etc"/sources.list.d/*.list; do [ -f "$f" ] && lists+=("$f"); done
  for f in "$etc"/sources.list.d/*.sources; do [ -f "$f" ] && parts+=("$f"); done
  {
    # One-line entries: deb [options] URI suite component...
    [ ${#lists[@]} -eq 0 ] || awk '
      { sub(/#.*/, "") }
      $1 != "deb" && $1 != "deb-src" { next }
      {
        signed = ""; i = 2
        if ($2 ~ /^\[/) {
          while (i <= NF) {
            option = $i; gsub(/[][]/, "", option)
            if (option ~ /^signed-by=/) { sub(/^signed-by=/, "", option); signed = option }
            if ($i ~ /\]$/) { i++; break }
            i++
          }
        }
        uri = $i; suite = $(i + 1); main = 0
        for (j = i + 2; j <= NF; j++) if ($j == "main") main = 1
        if (main) printf "%s\t%s\t%s\n", uri, suite, signed
      }' "${lists[@]}"
    # deb822 entries: a paragraph each; a Signed-By that holds the key
    # itself (continuation lines) is left to apt's trusted keys.
    [ ${#parts[@]} -eq 0 ] || awk '
      function flush(   n, m, uris, suites, u, s) {
        if (types ~ /(^| )deb(-src)?( |$)/ && components ~ /(^| )main( |$)/ && enabled != "no") {
          n = split(uri_list, uris, " "); m = split(suite_list, suites, " ")
          for (u = 1; u <= n; u++) for (s = 1; s <= m; s++) printf "%s\t%s\t%s\n", uris[u], suites[s], signed
        }
        types = components = uri_list = suite_list = signed = enabled = ""
      }
      FNR == 1 && NR > 1 { flush() }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]/ { if (field == "signed-by") signed = ""; next }
      {
        field = tolower($1); sub(/:$/, "", field)
        value = $0; sub(/^[^:]*:[ \t]*/, "", value)
        if (field == "types") types = value
        else if (field == "uris") uri_list = value
        else if (field == "suites") suite_list = value
        else if (field == "components") components = value
        else if (field == "signed-by") signed = value
        else if (field == "enabled") enabled = tolower(value)
      }
      END { flush() }' "${parts[@]}"
  } | awk -F'\t' -v codename="$codename" '
    $2 == codename || $2 == codename "-updates" || $2 == codename "-security" {
      if (seen[$1 FS $2]++) next
      print "Types: deb-src"; print "URIs: " $1; print "Suites: " $2; print "Components: main"
      if ($3 != "") print "Signed-By: " $3
      print ""
    }'
}

# Sets up the private apt state under $1 and reads the source indexes: once
# per build, that is when they are missing, when the sources changed, or
# when they were read before the build began (VELMORAN_BUILD_STARTED, in
# seconds since the epoch; a build of its own when unset). Callers of other
# targets wait for the one that reads them.
deps_apt_init() {
  deps_apt_dir=$1
  mkdir -p "$deps_apt_dir/lists/partial" "$deps_apt_dir/cache/archives/partial" \
    "$deps_apt_dir/sources.list.d"
  local codename sources
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  sources=$(deps_debian_sources "$codename")
  if [ -z "$sources" ]; then
    echo "deps: the apt sources of this machine name no Debian archive of '$codename' with main" >&2
    return 1
  fi
  exec 8>"$deps_apt_dir/lock"
  flock 8
  local list=$deps_apt_dir/sources.list.d/debian.sources stamp=$deps_apt_dir/updated
  : >"$deps_apt_dir/sources.list"
  if [ "$(cat "$list" 2>/dev/null)" != "$sources" ]; then
    printf '%s\n' "$sources" >"$list"
    rm -f "$stamp"
  fi
  local started=${VELMORAN_BUILD_STARTED:-$(date +%s)}
  if [ ! -f "$stamp" ] || [ "$(stat -c %Y "$stamp")" -lt "$started" ]; then
    rm -f "$stamp"
    deps_apt apt-get update >&2
    touch "$stamp"
  fi
  flock -u 8
}

# The files of source package $1 that apt would fetch now, one per line:
# URI, file name, size and SHA256:hash.
deps_source_uris() {
  deps_apt apt-get source --print-uris "$1" 2>/dev/null | grep "^'" | tr -d "'"
}

# The .dsc file name of source package $1 that apt would fetch now, empty if
# it offers none.
deps_dsc_name() {
  deps_source_uris "$1" | awk '$2 ~ /\.dsc$/ { print $2 }'
}

# The full Debian version (epoch included) of the source package $1 that apt
# would fetch now; empty if it offers none.
deps_source_version() {
  local dsc
  dsc=$(deps_dsc_name "$1")
  [ -n "$dsc" ] || return 0
  # Each record names the package before its version.
  deps_apt apt-cache showsrc --only-source "$1" 2>/dev/null | awk -v dsc="$dsc" '
    /^Package:/ { package = $2 }
    /^Version:/ {
      bare = $2; sub(/^[0-9]+:/, "", bare)
      if (package "_" bare ".dsc" == dsc) { print $2; exit }
    }'
}

# The SHA-256 that $2 (a .dsc) gives for the file named $1, empty if none.
deps_dsc_sha256() {
  awk -v name="$1" '
    /^Checksums-Sha256:/ { in_list = 1; next }
    /^[^ ]/ { in_list = 0 }
    in_list && $3 == name { print $1 }' "$2"
}

# The files that .dsc $1 lists, one per line.
deps_dsc_files() {
  awk '/^Checksums-Sha256:/ { f = 1; next } /^[^ ]/ { f = 0 } f { print $3 }' "$1"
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

# Fails unless every file that .dsc $1 lists is beside it with the hash the
# .dsc gives.
deps_check_dsc_files() {
  local dsc=$1 dir name
  dir=$(dirname "$dsc")
  while read -r name; do
    [ -e "$dir/$name" ] || {
      echo "deps: $name, listed in $(basename "$dsc"), did not arrive" >&2
      return 1
    }
    deps_check_sha256 "$dir/$name" "$(deps_dsc_sha256 "$name" "$dsc")" || return 1
  done < <(deps_dsc_files "$dsc")
}

# The Debian part that .dsc $1 lists (its .debian.tar.* or .diff.gz), empty
# for a native package.
deps_debian_part() {
  deps_dsc_files "$1" | grep -E '\.(debian\.tar\.[a-z0-9]+|diff\.gz)$' || true
}

# Unpacks the source package of .dsc $1 into the new folder $2 as Debian
# does: the upstream tarballs, then the Debian part with its patch series
# applied. Fails if a file does not match the .dsc or a patch does not apply,
# and if unpacking left a series unapplied (a format 1.0 package whose rules
# apply it later).
deps_unpack_source() {
  local dsc=$1 tree=$2
  deps_check_dsc_files "$dsc" || return 1
  rm -rf "$tree"
  dpkg-source --require-strong-checksums -x "$dsc" "$tree" >&2 || {
    echo "deps: $(basename "$dsc") did not unpack with all its patches" >&2
    return 1
  }
  if [ -s "$tree/debian/patches/series" ] && [ ! -f "$tree/.pc/applied-patches" ]; then
    echo "deps: unpacking $(basename "$dsc") left its patch series unapplied" >&2
    return 1
  fi
}

# Unpacks only the upstream tarball of .dsc $1 into the new folder $2,
# checked against the .dsc, and marks the tree as such (.upstream-only).
deps_unpack_upstream() {
  local dsc=$1 tree=$2 dir name upstream=""
  dir=$(dirname "$dsc")
  while read -r name; do
    case "$name" in
      *.orig.tar.*.asc | *.orig-*) ;;
      *.orig.tar.*) upstream=$name ;;
    esac
  done < <(deps_dsc_files "$dsc")
  [ -n "$upstream" ] && [ -e "$dir/$upstream" ] || {
    echo "deps: the upstream tarball of $(basename "$dsc") did not arrive" >&2
    return 1
  }
  deps_check_sha256 "$dir/$upstream" "$(deps_dsc_sha256 "$upstream" "$dsc")" || return 1
  rm -rf "$tree"
  mkdir -p "$tree"
  tar -xf "$dir/$upstream" -C "$tree" --strip-components=1
  : >"$tree/.upstream-only"
}

# Downloads source package $1 into $2 and unpacks it into $2/$1; prints that
# folder. apt's exit status is not trusted either way: what counts is that
# the .dsc matches the archive index and that every file matches the .dsc.
# Only a package named in deps_upstream_only (set by the target) may do
# without its Debian part when the mirror lacks it: it is then built from
# its upstream tarball, and its record says so.
deps_fetch_source() {
  local package=$1 dir=$2
  mkdir -p "$dir"
  local uris dsc dsc_hash debian_part
  uris=$(deps_source_uris "$package")
  dsc=$(awk '$2 ~ /\.dsc$/ { print $2 }' <<<"$uris")
  dsc_hash=$(awk '$2 ~ /\.dsc$/ { sub(/^SHA256:/, "", $4); print $4 }' <<<"$uris")
  if [ -z "$dsc" ]; then
    echo "deps: apt offers no source package '$package'" >&2
    return 1
  fi
  (cd "$dir" && deps_apt apt-get source --download-only "$package" >&2) ||
    echo "deps: apt-get source $package failed; checking what arrived" >&2
  deps_check_sha256 "$dir/$dsc" "$dsc_hash"
  debian_part=$(deps_debian_part "$dir/$dsc")
  if [ -n "$debian_part" ] && [ ! -e "$dir/$debian_part" ] &&
    [[ " ${deps_upstream_only[*]:-} " == *" $package "* ]]; then
    echo "deps: the mirror has no $debian_part: $package is built from upstream alone" >&2
    deps_unpack_upstream "$dir/$dsc" "$dir/$package"
  else
    deps_unpack_source "$dir/$dsc" "$dir/$package"
  fi
  echo "$dir/$package"
}

# The record of what a prefix was built from, for each source package in
# $PREFIX/share/velmoran-deps/PACKAGE/: the .dsc, the Debian part it lists
# (its patches, for a check against the series) and applied-patches, the
# patches that unpacking applied, in order; or, for a package built from
# upstream alone, upstream-only.
deps_record_dir() {
  echo "$1/share/velmoran-deps/$2"
}

# Records source package $1, unpacked from .dsc $2 into $3, in prefix $4.
deps_record_source() {
  local package=$1 dsc=$2 tree=$3 prefix=$4 record debian_part
  record=$(deps_record_dir "$prefix" "$package")
  mkdir -p "$record"
  cp "$dsc" "$record/"
  if [ -f "$tree/.upstream-only" ]; then
    : >"$record/upstream-only"
    return 0
  fi
  debian_part=$(deps_debian_part "$dsc")
  [ -z "$debian_part" ] || cp "$(dirname "$dsc")/$debian_part" "$record/"
  if [ -f "$tree/.pc/applied-patches" ]; then
    cp "$tree/.pc/applied-patches" "$record/applied-patches"
  else
    : >"$record/applied-patches"
  fi
}
