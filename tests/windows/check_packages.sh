#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows packages, made by cpack from the build tree and checked in the
# test run's Wine session: the zip holds the program, its fonts folder, the
# licences and README.txt, all texts with Windows line ends; the installer
# and its uninstaller go through the cases of check_installer.sh, one of
# them over an installation that an installer of the builds before the
# running mark left (made here from that time's script,
# tests/windows/before_the_running_mark).
#   check_packages.sh BUILD_DIR HOLD_FILE_EXE
# shellcheck source-path=SCRIPTDIR source=../check_preamble.sh
source "$(dirname "$0")/../check_preamble.sh"
build=$1
holder=$2

(cd "$build" && cpack -G "ZIP;NSIS" -B "$scratch") >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log" >&2
  fail "cpack failed"
}
(cd "$build" && cpack -G NSIS -B "$scratch/old" \
  -D CPACK_MODULE_PATH="$here/before_the_running_mark") \
  >"$scratch/cpack-old.log" 2>&1 || {
  cat "$scratch/cpack-old.log" >&2
  fail "cpack failed on the installer of the builds before the running mark"
}
zip=$(ls "$scratch"/velmoran-*-win64.zip)
installer=$(ls "$scratch"/velmoran-*-win64.exe)
old_installer=$(ls "$scratch"/old/velmoran-*-win64.exe)
top=$(basename "$zip" .zip)

files="LICENSE.txt
README.txt
fonts/DejaVuSans.ttf
fonts/LICENSE-DejaVu.txt
fonts/LICENSE-Liberation.txt
fonts/LiberationSans-Bold.ttf
fonts/LiberationSans-Regular.ttf
velmoran.exe"

# The zip: everything in one folder named for the package.
in_zip=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
expected=$(sed "s|^|$top/|" <<<"$files" | sort)
[ "$in_zip" = "$expected" ] || fail "the zip holds:${nl}$in_zip${nl}rather than:${nl}$expected"
# Dated, not at the start of 1970 as a zero time stamp would have them.
if unzip -l "$zip" | grep ' 1970-01-01 ' >/dev/null; then fail "the zip's files are dated 1970"; fi
unzip -q "$zip" -d "$scratch/unzipped"
x86_64-w64-mingw32-objdump -p "$scratch/unzipped/$top/velmoran.exe" | grep 'Subsystem.*Windows GUI' >/dev/null ||
  fail "the zip's velmoran.exe is no program of the window system"

# Texts for Windows: Windows line ends in every one; README.txt for players,
# no source file with a licence tag, naming the game's own texts; the fonts'
# licences as their projects give them.
while read -r text; do
  if grep -q -v $'\r$' "$text"; then fail "$text has lines without Windows line ends"; fi
done < <(find "$scratch/unzipped/$top" -name '*.txt')
readme="$scratch/unzipped/$top/README.txt"
if grep -q 'SPDX' "$readme"; then fail "README.txt carries a licence tag"; fi
for text in 'S t a r t   n o w' 'Points :' '64-bit Windows 10' 'OpenGL 2.1 is required' 'Uninstall'; do
  grep -q -F "$text" "$readme" || fail "README.txt does not say \"$text\""
done
grep -q -F 'SIL OPEN FONT LICENSE Version 1.1' "$scratch/unzipped/$top/fonts/LICENSE-Liberation.txt" ||
  fail "LICENSE-Liberation.txt is not the Open Font License"
grep -q -F 'Bitstream Vera Fonts Copyright' "$scratch/unzipped/$top/fonts/LICENSE-DejaVu.txt" ||
  fail "LICENSE-DejaVu.txt is not DejaVu's licence"

# The installer holds the same files (check_installer.sh compares them).
mark=$(sed -n 's/^VELMORAN_RUNNING_MARK:INTERNAL=//p' "$build/CMakeCache.txt")
[ -n "$mark" ] || fail "the build names no running mark"
"$here/check_installer.sh" "$installer" "$scratch/unzipped/$top" "$holder" \
  "$old_installer" "$mark"
echo "check_packages: $(basename "$zip") $(stat -c %s "$zip") bytes," \
  "$(basename "$installer") $(stat -c %s "$installer") bytes"
