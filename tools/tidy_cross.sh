#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# clang-tidy's bug-prone and analyzer checks over the sources only the
# cross builds compile (*_windows.cpp, *_web.cpp), with the flags of those
# builds (their compile_commands.json) and the headers of their compilers.
# Fails on any finding in our code, and says so when there is none.
#   tidy_cross.sh BUILD_FOLDER windows|web
set -euo pipefail

build=$1
platform=$2
case $platform in
  windows) compiler=x86_64-w64-mingw32-g++-posix; target=x86_64-w64-mingw32 ;;
  web) compiler=em++; target=wasm32-unknown-emscripten ;;
  *) echo "tidy_cross: no platform $platform" >&2; exit 2 ;;
esac

# clang reads the target's own C and C++ library headers from where its
# compiler has them, in the compiler's order, but keeps its own built-in
# headers (intrinsics and the like), which GCC's would not suit.
include_args=()
while read -r folder; do
  folder=$(realpath "$folder")
  case $folder in
    /usr/lib/gcc/*/include | /usr/lib/gcc/*/include-fixed | */lib/clang/*) continue ;;
  esac
  include_args+=("--extra-arg=-isystem$folder")
done < <("$compiler" -E -x c++ -v /dev/null 2>&1 |
  sed -n '/#include <...> search starts here:/,/End of search list./p' | sed '1d;$d')

mapfile -t sources < <(python3 -c '
import json, sys
for entry in json.load(open(sys.argv[1])):
    if entry["file"].endswith("_" + sys.argv[2] + ".cpp"):
        print(entry["file"])' "$build/compile_commands.json" "$platform" | sort -u)
if [ "${#sources[@]}" -eq 0 ]; then
  echo "tidy_cross: no *_$platform.cpp in $build/compile_commands.json" >&2
  exit 1
fi
echo "tidy_cross: ${#sources[@]} sources of the $platform build"
# clang-tidy ends each source with a count of the compiler's warnings it
# left out, those of system and library headers ("216399 warnings
# generated."): a count that says nothing of our code, so it is not shown.
# A finding in our code comes with its file and line, and fails the run.
status=0
clang-tidy -p "$build" --quiet --checks='-*,bugprone-*,clang-analyzer-*' --warnings-as-errors='*' \
  --extra-arg=--target=$target "${include_args[@]}" "${sources[@]}" 2>&1 |
  { grep -v -E '^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$' || true; } || status=$?
if [ "$status" -eq 0 ]; then
  echo "tidy_cross: nothing found in the ${#sources[@]} sources of the $platform build"
else
  echo "tidy_cross: clang-tidy found the above in the $platform build's sources (status $status)"
fi
exit "$status"
