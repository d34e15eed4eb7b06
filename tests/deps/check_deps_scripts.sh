#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The pieces of tools/deps/ that decide what a cross-built library is made
# from, against fixtures of our own in a scratch folder:
# - the deb-src entries taken from a machine's apt sources (one-line and
#   deb822 files), for a table of machines;
# - unpacking a small source package as Debian does: its patch applied and
#   recorded; a patch that does not apply, a file that does not match the
#   .dsc, or a missing Debian part fails;
# - tests/deps/check_patches.sh on a prefix recorded from that package, and
#   on one whose record lacks the patch;
# - build.sh with a target of one package (that one) and apt stand-ins: one
#   index update per build, a complete prefix reused, a failed rebuild that
#   leaves the last good prefix in place, a new one that replaces it.
#   check_deps_scripts.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
# shellcheck source=../../tools/deps/common.sh
source "$source_dir/tools/deps/common.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
# check NAME WANT GOT [WHAT WAS SAID]
check() {
  local name=$1 want=$2 got=$3
  if [ "$want" = "$got" ]; then
    echo "ok   $name"
  else
    failures=$((failures + 1))
    printf 'FAIL %s\n  want: %s\n  got:  %s\n' "$name" "${want//$'\n'/|}" "${got//$'\n'/|}"
    [ -z "${4:-}" ] || printf '  said: %s\n' "$4"
  fi
}

# --- The machine's apt sources -------------------------------------------
# Each case: a name, then files of /etc/apt (a line "== PATH" starts one),
# then "=> " and the entries wanted, each as URI suite signed-by, ';'
# between.
sources_case() {
  local name=$1 case_text=$2 etc=$scratch/etc-$RANDOM want got
  mkdir -p "$etc/sources.list.d"
  awk -v etc="$etc" '
    /^== / { file = etc "/" $2; printf "" > file; next }
    /^=> / { exit }
    { print > file }' <<<"$case_text"
  want=$(sed -n 's/^=> //p' <<<"$case_text" | tr ';' '\n' | sed 's/^ *//')
  got=$(deps_debian_sources bookworm "$etc" | awk '
    /^URIs:/ { uri = $2 } /^Suites:/ { suite = $2 } /^Signed-By:/ { signed = $2 }
    /^$/ { print uri, suite, (signed == "" ? "-" : signed); uri = suite = signed = "" }')
  check "sources: $name" "$want" "$got"
}
sources_case "a deb822 file with three suites, a disabled entry and others' archives" '== sources.list.d/debian.sources
Types: deb
URIs: http://mirror.example/debian
Suites: bookworm bookworm-updates bookworm-backports
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main
Enabled: no

Types: deb
URIs: https://deb.nodesource.example/node_20.x
Suites: nodistro
Components: main
== sources.list.d/local.sources
Types: deb deb-src
URIs: http://local.example/debian-security
Suites: bookworm-security
Components: main
=> http://mirror.example/debian bookworm /usr/share/keyrings/debian-archive-keyring.gpg; http://mirror.example/debian bookworm-updates /usr/share/keyrings/debian-archive-keyring.gpg; http://local.example/debian-security bookworm-security -'
sources_case "one-line entries with options, comments, another release and no main" '== sources.list
# deb http://commented.example/debian bookworm main
deb [arch=amd64 signed-by=/etc/apt/keyrings/local.gpg] http://local.example/debian bookworm main non-free-firmware
deb http://local.example/debian bookworm-updates main
deb http://local.example/debian bullseye main
deb http://local.example/debian-security bookworm-security contrib
== sources.list.d/extra.list
deb-src http://local.example/debian bookworm main
deb http://other.example/debian-security bookworm-security main
=> http://local.example/debian bookworm /etc/apt/keyrings/local.gpg; http://local.example/debian bookworm-updates -; http://other.example/debian-security bookworm-security -'
sources_case "a key written into the entry is left to apt's trusted keys" '== sources.list.d/debian.sources
Types: deb
URIs: http://mirror.example/debian
Suites: bookworm
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBF...
 -----END PGP PUBLIC KEY BLOCK-----
=> http://mirror.example/debian bookworm -'
sources_case "no Debian archive of this release at all" '== sources.list
deb http://local.example/debian trixie main
=> '

# --- Unpacking a source package ------------------------------------------
# A package "hello" 1.0-1 in the 3.0 (quilt) format: greeting.txt upstream,
# one Debian patch that changes it. VARIANT spoils one part of it.
make_package() {
  local dir=$1 variant=$2
  mkdir -p "$dir/up/hello-1.0" "$dir/deb/debian/patches" "$dir/deb/debian/source"
  printf 'hello\n' >"$dir/up/hello-1.0/greeting.txt"
  tar -czf "$dir/hello_1.0.orig.tar.gz" -C "$dir/up" hello-1.0
  echo '3.0 (quilt)' >"$dir/deb/debian/source/format"
  printf '# the fix\nfix-greeting.patch\n' >"$dir/deb/debian/patches/series"
  local from=hello
  [ "$variant" = patch-does-not-apply ] && from=goodbye
  cat >"$dir/deb/debian/patches/fix-greeting.patch" <<PATCH
--- a/greeting.txt
+++ b/greeting.txt
@@ -1 +1 @@
-$from
+hello, world
PATCH
  tar -cJf "$dir/hello_1.0-1.debian.tar.xz" -C "$dir/deb" debian
  local sha256="" md5="" name size
  for name in hello_1.0.orig.tar.gz hello_1.0-1.debian.tar.xz; do
    size=$(stat -c %s "$dir/$name")
    sha256+=" $(sha256sum <"$dir/$name" | cut -d' ' -f1) $size $name"$'\n'
    md5+=" $(md5sum <"$dir/$name" | cut -d' ' -f1) $size $name"$'\n'
  done
  printf 'Format: 3.0 (quilt)\nSource: hello\nVersion: 1.0-1\nChecksums-Sha256:\n%sFiles:\n%s' \
    "$sha256" "$md5" >"$dir/hello_1.0-1.dsc"
  case "$variant" in
    tampered) printf 'x' >>"$dir/hello_1.0.orig.tar.gz" ;;
    no-debian-part) rm "$dir/hello_1.0-1.debian.tar.xz" ;;
  esac
}

# variant # what the failure says
while IFS='#' read -r variant reason; do
  dir=$scratch/package-$variant
  make_package "$dir" "$variant"
  status=0
  deps_unpack_source "$dir/hello_1.0-1.dsc" "$dir/hello" 2>"$dir/err" >/dev/null || status=$?
  if [ "$variant" = whole ]; then
    check "unpacking a whole package succeeds" 0 "$status" "$(cat "$dir/err")"
    check "its patch is applied" "hello, world" "$(cat "$dir/hello/greeting.txt" 2>/dev/null)"
  else
    check "unpacking fails when $variant" failed "$([ "$status" -ne 0 ] && echo failed || echo "succeeded")"
    check "and says why: $reason" yes "$(grep -qF -- "$reason" "$dir/err" && echo yes || echo no)" \
      "$(cat "$dir/err")"
  fi
done <<'CASES'
whole#
patch-does-not-apply#did not unpack with all its patches
tampered#hello_1.0.orig.tar.gz does not match its SHA-256
no-debian-part#hello_1.0-1.debian.tar.xz, listed in hello_1.0-1.dsc, did not arrive
CASES

# --- The check of a prefix -----------------------------------------------
# A prefix of the web target (its script allows GLU alone to go without its
# Debian part) recorded from the whole package, then spoilt.
patches_case() {
  local name=$1 want=$2 spoil=$3
  local prefix=$scratch/deps/web-$RANDOM
  mkdir -p "$prefix"
  deps_record_source hello "$scratch/package-whole/hello_1.0-1.dsc" "$scratch/package-whole/hello" "$prefix"
  echo "hello 1.0-1" >"$prefix/.complete"
  local record
  record=$(deps_record_dir "$prefix" hello)
  case "$spoil" in
    lacks-the-patch) : >"$record/applied-patches" ;;
    other-version) echo "hello 1.0-2" >"$prefix/.complete" ;;
    upstream-only) : >"$record/upstream-only" ;;
  esac
  local status=0
  bash "$here/check_patches.sh" "$prefix" >"$scratch/patches.out" 2>&1 || status=$?
  check "check_patches: $name" "$want" "$([ "$status" -eq 0 ] && echo passes || echo fails)"
}
patches_case "a prefix with every patch applied" passes none
grep -qx 'hello 1.0-1: 1 patches applied: fix-greeting.patch' "$scratch/patches.out" ||
  check "check_patches lists the version and the patches" "hello 1.0-1: 1 patches applied: fix-greeting.patch" \
    "$(cat "$scratch/patches.out")"
patches_case "sources that lack a patch of the series" fails lacks-the-patch
patches_case "a record of another version than the prefix was built from" fails other-version
patches_case "a package built from upstream alone that its target does not allow" fails upstream-only

# --- build.sh ------------------------------------------------------------
# A copy of the scripts beside a target "hello" of our own, and apt-get and
# apt-cache stand-ins that offer the whole package above and record the
# index updates.
tools=$scratch/tree/tools/deps
mkdir -p "$tools" "$scratch/apt-bin"
cp "$source_dir/tools/deps/build.sh" "$source_dir/tools/deps/common.sh" "$tools/"
cat >"$tools/hello.sh" <<'TARGET'
deps_packages=(hello)
deps_inputs=()
deps_build_hello() {
  [ "${HELLO_FAILS:-}" != yes ] || return 1
  mkdir -p "$2/share" && cp "$1/greeting.txt" "$2/share/"
}
TARGET
cat >"$scratch/apt-bin/apt-get" <<'TOOL'
#!/bin/bash
while [[ $1 == -* ]]; do [ "$1" = -o ] && shift; shift; done
dsc=$HELLO_PACKAGE/hello_1.0-1.dsc
case "$1 $2" in
  "update "*) echo update >>"$APT_CALLS" ;;
  "source --print-uris") echo "'file://$dsc' hello_1.0-1.dsc 1 SHA256:$(sha256sum <"$dsc" | cut -d' ' -f1)" ;;
  "source --download-only") cp "$HELLO_PACKAGE"/hello_1.0* . ;;
esac
TOOL
cat >"$scratch/apt-bin/apt-cache" <<'TOOL'
#!/bin/bash
printf 'Package: hello\nVersion: 1.0-1\n\n'
TOOL
chmod +x "$scratch/apt-bin"/*
export HELLO_PACKAGE=$scratch/package-whole APT_CALLS=$scratch/apt-calls
: >"$APT_CALLS"
root=$scratch/deps-root
build() {
  PATH=$scratch/apt-bin:$PATH bash "$tools/build.sh" hello "$root" 2>"$scratch/build.err" | tail -n 1
}
updates() { wc -l <"$APT_CALLS"; }

export VELMORAN_BUILD_STARTED=$(($(date +%s) - 5))
first=$(build || true)
check "a first build makes a complete prefix" yes "$([ -f "$first/.complete" ] && echo yes || echo no)" \
  "$(tail -n 5 "$scratch/build.err")"
check "of the patched sources" "hello, world" "$(cat "$first/share/greeting.txt" 2>/dev/null)"
check "its stamp names the Debian version" "hello 1.0-1" "$(cat "$first/.complete" 2>/dev/null)"
check "and the indexes were read once" 1 "$(updates)"
again=$(build || true)
check "a second call in the same build reuses the prefix" "$first" "$again"
check "without reading the indexes again" 1 "$(updates)"

echo "# another way to build" >>"$tools/hello.sh"
status=0
HELLO_FAILS=yes build >/dev/null || status=$?
check "a failed rebuild fails" failed "$([ "$status" -ne 0 ] && echo failed || echo succeeded)"
check "and leaves the last good prefix complete" yes "$([ -f "$first/.complete" ] && echo yes || echo no)"
second=$(build || true)
check "a rebuild that succeeds makes a new prefix" yes \
  "$([ "$second" != "$first" ] && [ -f "$second/.complete" ] && echo yes || echo no)" "$(tail -n 5 "$scratch/build.err")"
check "and removes the old one" gone "$([ -e "$first" ] && echo there || echo gone)"

export VELMORAN_BUILD_STARTED=$(($(date +%s) + 5))
build >/dev/null || true
check "a later build reads the indexes again" 2 "$(updates)"

[ "$failures" -eq 0 ] || {
  echo "check_deps_scripts: $failures case(s) failed"
  exit 1
}
echo "check_deps_scripts: every case as expected"
