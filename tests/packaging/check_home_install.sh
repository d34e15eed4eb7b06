#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's paths for one user. make run and make package set up only
# what they need. The game as `make run` builds it (make game, the step it
# takes; the manual page, which only a build of everything makes, is removed
# first so that it must be made again) is installed as `cmake --install
# BUILD --prefix ~/.local` does, HOME being a scratch folder, then removed
# with the README's uninstall. The build's own manifest, which may list a
# home install of the person running the tests, stays as it was: the
# install's manifest goes to a scratch folder that stands in for the build
# (tests/packaging/install_apart.sh). The program and its manual page must
# be there after the install; after the uninstall the home must hold exactly
# what it held before: another program's menu entry stays, with its folder,
# and nothing of ours is left, not even an empty folder.
#   check_home_install.sh BUILD_DIR
# shellcheck source-path=SCRIPTDIR source=../check_preamble.sh
source "$(dirname "$0")/../check_preamble.sh"
build=$(cd "$1" && pwd)

# make run and make package install only their own tools first: no test
# tool (Wine, Emscripten, Chromium), which make's own set-up would bring.
for goal in run:run package:package; do
  setups=$(env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -s -n -C "$source_dir" "${goal%%:*}" BUILD="$build" |
    grep -o 'tools/setup\.sh *[a-z]*' | sort -u | paste -sd' ')
  [ "$setups" = "tools/setup.sh ${goal#*:}" ] || fail "make ${goal%%:*} runs the set-up '$setups'"
done

export HOME=$scratch/home
mkdir -p "$HOME/.local/share/applications"
echo '[Desktop Entry]' >"$HOME/.local/share/applications/other.desktop"
tree() { (cd "$HOME" && find . | sort); }
before=$(tree)

tests_option() { grep '^VELMORAN_TESTS:' "$build/CMakeCache.txt"; }
option_before=$(tests_option)
rm -f "$build/packaging/velmoran.6.gz"
# The make of a test run must not lend this one its job slots.
env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -C "$source_dir" game BUILD="$build" JOBS=2 \
  >"$scratch/make.log" 2>&1 || fail "make game: $(tail -n 20 "$scratch/make.log")"
# One configuration per build folder: the game's build keeps the tests of
# one that has them, rather than configuring them away (and back at the next
# make build, rebuilding each time).
[ "$(tests_option)" = "$option_before" ] || fail "make game turned $option_before into $(tests_option)"

manifest_before=$(cat "$build/install_manifest.txt" 2>/dev/null || echo none)
install() { "$here/install_apart.sh" "$build" "$scratch/installed" --prefix "$HOME/.local"; }
uninstall() { bash "$source_dir/tools/uninstall.sh" "$scratch/installed"; }
install >"$scratch/install.log" 2>&1 ||
  fail "the install: $(cat "$scratch/install.log")"
[ -x "$HOME/.local/bin/velmoran" ] || fail "no ~/.local/bin/velmoran"
[ -f "$HOME/.local/share/man/man6/velmoran.6.gz" ] || fail "no manual page in ~/.local/share/man/man6"
[ "$(MANPATH=$HOME/.local/share/man man -w velmoran 2>/dev/null)" = "$HOME/.local/share/man/man6/velmoran.6.gz" ] ||
  fail "man does not find the installed page"

uninstall >"$scratch/uninstall.log" 2>&1 ||
  fail "the uninstall: $(cat "$scratch/uninstall.log")"
after=$(tree)
[ "$after" = "$before" ] ||
  fail "the home differs after the uninstall: $(diff <(echo "$before") <(echo "$after") | grep '^[<>]' | head -n 20)"

# Once more into a home where ~/.local did not exist: nothing stays at all.
rm -rf "${HOME:?}/.local"
install >/dev/null 2>&1 || fail "the second install failed"
uninstall >/dev/null 2>&1 || fail "the second uninstall failed"
[ -z "$(ls -A "$HOME")" ] || fail "left in a fresh home: $(cd "$HOME" && find . -mindepth 1 | head -n 20)"
[ "$(cat "$build/install_manifest.txt" 2>/dev/null || echo none)" = "$manifest_before" ] ||
  fail "the build's own install_manifest.txt changed"
echo "check_home_install: installed, found and removed without a trace"
