#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a build as `cmake --install BUILD ARGS...` does, but leaves the
# build's install_manifest.txt alone: that one lists what its owner
# installed for themselves, and tools/uninstall.sh BUILD removes by it.
#   install_apart.sh BUILD MANIFEST_FOLDER [ARGS...]
# Every install rule of the project is in CMake's default component, so an
# install of that component alone is the whole install; its manifest
# (install_manifest_Unspecified.txt, which cmake writes into the build) is
# moved to MANIFEST_FOLDER/install_manifest.txt, for tools/uninstall.sh
# MANIFEST_FOLDER.
set -euo pipefail
build=$1
manifest_folder=$2
shift 2
others=$(find "$build" -name cmake_install.cmake -exec grep -ho 'CMAKE_INSTALL_COMPONENT STREQUAL "[^"]*"' {} + |
  grep -v '"Unspecified"$' | sort -u || true)
[ -z "$others" ] || {
  echo "install_apart: install rules outside the default component: $others" >&2
  exit 1
}
cmake --install "$build" --component Unspecified "$@"
mkdir -p "$manifest_folder"
mv "$build/install_manifest_Unspecified.txt" "$manifest_folder/install_manifest.txt"
