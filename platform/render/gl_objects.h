// SPDX-License-Identifier: MIT
// Owners of single OpenGL objects: a buffer and a linked shader program.
// Every call here, constructors and destructors included, needs the GL
// context the object belongs to to be current.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/render/gl_api.h"

namespace velmoran {

class GlBuffer {
 public:
  // An empty buffer object for `target` (GL_ARRAY_BUFFER, ...).
  explicit GlBuffer(GLenum target);
  ~GlBuffer();
  GlBuffer(const GlBuffer&) = delete;
  GlBuffer& operator=(const GlBuffer&) = delete;

  void Bind() const { glBindBuffer(target_, id_); }
  // Binds the buffer and replaces its contents.
  void Upload(const void* data, size_t bytes, GLenum usage);
  template <typename T>
  void Upload(const std::vector<T>& data, GLenum usage) {
    Upload(data.data(), data.size() * sizeof(T), usage);
  }

 private:
  GLenum target_;
  GLuint id_ = 0;
};

class GlProgram {
 public:
  // Compiles and links the two shaders, each body under the dialect's header
  // (shader_header.h), binding attribute i of `attributes` to location i.
  // Throws std::runtime_error with the compiler's log when a shader does not
  // compile or the program does not link.
  GlProgram(const char* vertex_body, const char* fragment_body,
            const std::vector<std::string>& attributes);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  // The location of uniform `name`; -1 when the program has none by that name.
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace velmoran
