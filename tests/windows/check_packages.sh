#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows packages, made by cpack from the build tree and checked in the
# test run's Wine session: the zip holds the program, its fonts folder, the
# licences and README.txt; the installer, run silently (/S) for the user
# alone, puts the same files, a Start menu entry and an uninstall entry in
# place; its uninstaller, silent too, takes all of it away again.
#   check_packages.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
  printf 'check_packages: %b\n' "$*" >&2
  exit 1
}

(cd "$build" && cpack -G "ZIP;NSIS" -B "$out") >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log" >&2
  fail "cpack failed"
}
zip=$(ls "$out"/velmoran-*-win64.zip)
installer=$(ls "$out"/velmoran-*-win64.exe)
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
[ "$in_zip" = "$expected" ] || fail "the zip holds:\n$in_zip\nrather than:\n$expected"
# Dated, not at the start of 1970 as a zero time stamp would have them.
if unzip -l "$zip" | grep ' 1970-01-01 ' >/dev/null; then fail "the zip's files are dated 1970"; fi
unzip -q "$zip" -d "$out/unzipped"
x86_64-w64-mingw32-objdump -p "$out/unzipped/$top/velmoran.exe" | grep 'Subsystem.*Windows GUI' >/dev/null ||
  fail "the zip's velmoran.exe is no program of the window system"

# Where a user's own programs, and Start menu entries go.
folder() { winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"; }
installed="$(folder LOCALAPPDATA)/Programs/Velmoran"
entry="$(folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Velmoran.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmoran'

wine "$installer" /S
[ -d "$installed" ] || fail "nothing in $installed"
got=$(cd "$installed" && find . -type f | sed 's|^\./||' | sort)
expected=$(printf '%s\nUninstall.exe\n' "$files" | sort)
[ "$got" = "$expected" ] || fail "the installer put in place:\n$got\nrather than:\n$expected"
cmp -s "$installed/velmoran.exe" "$out/unzipped/$top/velmoran.exe" ||
  fail "the installed velmoran.exe is not the zip's"
[ -f "$entry" ] || fail "no Start menu entry $entry"
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no uninstall key $key"

# The uninstaller runs from a copy of itself in a temporary folder, so the
# call returns at once. It removes the folder last; wait for that.
wine "$installed/Uninstall.exe" /S
for _ in $(seq 600); do
  [ -e "$installed" ] || break
  sleep 0.1
done
[ ! -e "$installed" ] || fail "the uninstaller left:\n$(find "$installed")"
[ ! -e "$entry" ] || fail "the uninstaller left the Start menu entry"
if wine reg query "$key" >/dev/null 2>&1; then fail "the uninstaller left the key $key"; fi
echo "check_packages: $(basename "$zip") $(stat -c %s "$zip") bytes," \
  "$(basename "$installer") $(stat -c %s "$installer") bytes, installed and uninstalled"
