#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages that a task needs:
#   setup.sh run      building and running the game
#   setup.sh package  that, and what building its Debian package needs
#   setup.sh test     that, and everything the tests and benchmarks need (default)
# Does nothing when all of them are there; runs apt-get update once otherwise.
# Uses sudo when not run as root, any sudo that lets the user run apt-get;
# when there is none, or the install fails through it, prints the command
# to run as root and fails.
set -euo pipefail

group=${1:-test}

run_packages=(
  build-essential cmake pkg-config
  libsdl2-dev libx11-dev libepoxy-dev libgl-dev libgl1-mesa-dri libegl1 libegl-mesa0
  libfreetype-dev libfontconfig-dev libglu1-mesa-dev libjpeg-dev
  # Wayland: its client library, for the frame callbacks.
  libwayland-dev
  fonts-liberation2 fonts-dejavu-core
)

# cpack's dependency list of the binary reads its type with file.
package_packages=(file)

test_packages=(
  clang-format clang-tidy
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool imagemagick openbox python3 valgrind
  # Wayland: a headless compositor, its screenshots and its tree read as JSON, the
  # protocol code generator and keymaps for the tests' virtual input.
  sway grim nlohmann-json3-dev libwayland-bin libxkbcommon-dev
  # The compositors of the common desktops, nested in an X server on their X11
  # backend (tests/desktops), and the session bus that mutter and kwin want.
  weston mutter kwin-wayland dbus-daemon
  desktop-file-utils appstream
  python3-fonttools
  # Windows: the mingw-w64 cross-build, its libraries' build tools, Wine, NSIS.
  g++-mingw-w64-x86-64-posix mingw-w64-tools nasm meson ninja-build wine wine64 nsis zip unzip
  # the Debian package: cpack's dependency list, lintian, the manual page
  file lintian man-db
  # The web page: Emscripten, node and npm for its tests, headless Chromium;
  # Firefox and WebKitGTK (through its WebDriver) for the page's tests in
  # those engines.
  emscripten binaryen nodejs chromium firefox-esr webkit2gtk-driver
)
# npm comes with some builds of nodejs (NodeSource's), which then refuse
# Debian's npm package.
command -v npm >/dev/null 2>&1 || test_packages+=(npm)

case "$group" in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [run|package|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

install_line="apt-get install -y --no-install-recommends ${missing[*]}"
# The line for root, when this script cannot install: no sudo, a sudo that
# refuses apt-get, or an install that failed through sudo.
say_root_line() {
  echo "$1 As root, run:" >&2
  echo "  apt-get update && $install_line" >&2
  exit 1
}
# Whoever installs gets DEBIAN_FRONTEND: sudo passes on only what its own
# command line sets, so it goes after sudo, not before.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || say_root_line "These packages are missing."
  # A sudo that lets the user run apt-get is enough, whatever else it
  # refuses: asked for apt-get itself, without a password, or asking for one
  # once at a terminal.
  sudo -n apt-get --version >/dev/null 2>&1 ||
    { [ -t 0 ] && sudo apt-get --version >/dev/null; } ||
    say_root_line "These packages are missing."
  # Only a sudo that lets the user set variables passes DEBIAN_FRONTEND on;
  # any other refuses the whole command, and apt-get then goes without it.
  if sudo -n DEBIAN_FRONTEND=noninteractive apt-get --version >/dev/null 2>&1; then
    as_root=(sudo DEBIAN_FRONTEND=noninteractive)
  else
    as_root=(sudo)
  fi
fi
echo "Installing: ${missing[*]}"
status=0
{
  "${as_root[@]}" apt-get update &&
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
} || status=$?
[ "$status" -eq 0 ] || [ "$(id -u)" -eq 0 ] ||
  say_root_line "The install through sudo failed (status $status)."
exit "$status"
