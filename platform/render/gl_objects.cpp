// SPDX-License-Identifier: MIT
#include "platform/render/gl_objects.h"

#include <stdexcept>

#include "platform/render/shader_header.h"

namespace velmoran {

GlBuffer::GlBuffer(GLenum target) : target_(target) {
  glGenBuffers(1, &id_);
}

GlBuffer::~GlBuffer() {
  glDeleteBuffers(1, &id_);
}

void GlBuffer::Upload(const void* data, size_t bytes, GLenum usage) {
  // glBufferData fills whatever buffer is bound to the target, so this one is bound first, and it
  // stays bound afterwards.
  Bind();
  glBufferData(target_, static_cast<GLsizeiptr>(bytes), data, usage);
}

namespace {

// The info log of a shader or a program, read through `length_of` and `read`.
template <typename LengthOf, typename Read>
std::string InfoLog(GLuint id, LengthOf length_of, Read read) {
  GLint length = 0;
  length_of(id, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the terminating null and is 0 when there is no log. A length of 12 gives 11
  // characters and a null; 0 gives a single null character, since the read below is then told it
  // has no room and writes nothing.
  std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  read(id, length, nullptr, log.data());
  return log;
}

std::string ShaderLog(GLuint shader) {
  return InfoLog(
      shader, [](GLuint i, GLenum p, GLint* v) { glGetShaderiv(i, p, v); },
      [](GLuint i, GLsizei n, GLsizei* l, GLchar* t) { glGetShaderInfoLog(i, n, l, t); });
}

std::string ProgramLog(GLuint program) {
  return InfoLog(
      program, [](GLuint i, GLenum p, GLint* v) { glGetProgramiv(i, p, v); },
      [](GLuint i, GLsizei n, GLsizei* l, GLchar* t) { glGetProgramInfoLog(i, n, l, t); });
}

GLuint Compile(GLenum type, const char* body) {
  const std::string full_source = ShaderSource(type, body);
  // This points into full_source, which must live until glShaderSource has copied the text. The
  // null length array there means the text ends at its null.
  const char* source = full_source.c_str();
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    // The log belongs to the shader, so it is read before the shader is deleted.
    const std::string log = ShaderLog(shader);
    glDeleteShader(shader);
    throw std::runtime_error("Shader did not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertex_body, const char* fragment_body,
                     const std::vector<std::string>& attributes) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertex_body);
  GLuint fragment = 0;
  // The vertex shader is a bare id that no object owns, so a failure of the fragment shader has to
  // delete it here before the error goes on.
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, fragment_body);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  for (size_t i = 0; i < attributes.size(); ++i) {
    // Locations take effect at the next link, so they are set before it: of two names, the first
    // gets location 0 and the second location 1.
    glBindAttribLocation(id_, static_cast<GLuint>(i), attributes[i].c_str());
  }
  glLinkProgram(id_);
  // The program keeps what it needs; the shaders go once it is unlinked.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = ProgramLog(id_);
    // The destructor does not run for an object whose constructor throws, so the program is
    // deleted here, once its log has been copied.
    glDeleteProgram(id_);
    throw std::runtime_error("Shader program did not link: " + log);
  }
}

GlProgram::~GlProgram() {
  glDeleteProgram(id_);
}

}  // namespace velmoran
