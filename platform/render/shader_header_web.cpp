// SPDX-License-Identifier: MIT
// WebGL 2 compiles GLSL ES 3.00: the bodies, written in GLSL 1.20, take that
// dialect's words (in and out for attribute and varying, a declared output
// for gl_FragColor) and a float precision.
#include <cctype>

#include "platform/render/shader_header.h"

namespace velmoran {
namespace {

bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// A word of GLSL 1.20 and the word GLSL ES 3.00 has for it.
struct WordChange {
  const char* word;
  const char* by;
};

// `text` with every whole word `change.word` replaced by `change.by`.
std::string ReplaceWord(const std::string& text, const WordChange& change) {
  const std::string word = change.word;
  std::string out;
  size_t from = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at > 0 && IsNameCharacter(text[at - 1])) ||
        (end < text.size() && IsNameCharacter(text[end]))) {
      continue;
    }
    out.append(text, from, at - from).append(change.by);
    from = end;
  }
  return out.append(text, from, std::string::npos);
}

}  // namespace

std::string ShaderSource(GLenum stage, const char* body) {
  if (stage == GL_VERTEX_SHADER) {
    return "#version 300 es\n" +
           ReplaceWord(ReplaceWord(body, {"attribute", "in"}), {"varying", "out"});
  }
  return "#version 300 es\nprecision highp float;\nout vec4 fragment_color;\n" +
         ReplaceWord(ReplaceWord(body, {"varying", "in"}), {"gl_FragColor", "fragment_color"});
}

}  // namespace velmoran
