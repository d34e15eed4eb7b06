# SPDX-License-Identifier: MIT
# Turns a file into C++ source: a function returning its bytes.
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DFUNCTION=Name -P embed_file.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Twenty bytes a line keeps the generated file readable in a diff viewer.
string(REGEX REPLACE "((0x..,){20})" "\\1\n    " bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp" "// Generated from ${name} at build time; do not edit.
#include \"assets/built_in_pictures.h\"

namespace velmoran {
namespace {
const std::uint8_t kBytes[] = {
    ${bytes}};
}  // namespace

ByteSpan ${FUNCTION}() { return {kBytes, sizeof kBytes}; }

}  // namespace velmoran
")
# Only a changed file is rewritten, so nothing rebuilds for nothing.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
