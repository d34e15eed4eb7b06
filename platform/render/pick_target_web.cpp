// SPDX-License-Identifier: MIT
// The web pick target. WebGL reads no depth with glReadPixels, so the ids
// are drawn into a framebuffer whose depth is a texture; to read depth, a
// second pass draws that texture's 24 bits, packed into the red, green and
// blue bytes, into a small framebuffer of the region's size, which is read
// as colour.
#include <algorithm>
#include <stdexcept>

#include "platform/render/gl_objects.h"
#include "platform/render/pick_target.h"

namespace velmoran {
namespace {

// Draws ids into a framebuffer with a colour renderbuffer and a depth texture, then hands both
// back to the CPU. Bind has to come first, because Read takes the colour from the framebuffer that
// is bound. Read then runs the pack program over the depth texture into a second framebuffer and
// rebuilds each depth from three bytes. The first framebuffer follows the size given to Bind
// exactly; the second only grows.
constexpr double kDepthSteps = 16777215.0;  // 2^24 - 1

// One triangle over the whole viewport, from the vertex index alone. The
// bodies are compiled as GLSL ES 3.00 (shader_header_web.cpp).
constexpr const char* kPackVertexShader = R"(
void main() {
  gl_Position = vec4(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1), 0.0, 1.0);
}
)";

// texelFetch addresses whole texels: the fragment centred on (0.5, 0.5) truncates to (0, 0) and so
// reads the texel at u_origin. Dividing by 255 at the end undoes the scaling of an RGBA8 target,
// so each byte is stored as computed.
constexpr const char* kPackFragmentShader = R"(
precision highp int;
uniform highp sampler2D u_depth;
uniform ivec2 u_origin;
void main() {
  float d = texelFetch(u_depth, u_origin + ivec2(gl_FragCoord.xy), 0).r;
  uint v = uint(d * 16777215.0 + 0.5);
  gl_FragColor = vec4(float(v >> 16u), float((v >> 8u) & 255u), float(v & 255u), 255.0) / 255.0;
}
)";

// Checks whichever framebuffer is bound at the moment, and binds the window's again before
// throwing so that later drawing does not land in an incomplete one.
void ThrowUnlessComplete() {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    throw std::runtime_error("An off-screen framebuffer is not supported by WebGL here");
  }
}

}  // namespace

struct PickTarget::Parts {
  GLuint framebuffer = 0, color = 0, depth_texture = 0;
  GLuint packed_framebuffer = 0, packed_color = 0;
  int width = 0, height = 0, packed_width = 0, packed_height = 0;
  // Members are initialised in the order declared, so the program must stay above the two slots
  // that are looked up in it.
  GlProgram pack{kPackVertexShader, kPackFragmentShader, {}};
  GLint depth_slot = pack.Uniform("u_depth");
  GLint origin_slot = pack.Uniform("u_origin");

  // Binds the packed framebuffer with at least `w` x `h` pixels.
  void BindPacked(int w, int h);
};

void PickTarget::Parts::BindPacked(int w, int h) {
  glBindFramebuffer(GL_FRAMEBUFFER, packed_framebuffer);
  if (w <= packed_width && h <= packed_height) return;
  // Each side grows on its own: 5 x 20 after 20 x 5 gives 20 x 20, and from then on both regions
  // fit without new storage.
  packed_width = std::max(w, packed_width);
  packed_height = std::max(h, packed_height);
  glBindRenderbuffer(GL_RENDERBUFFER, packed_color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, packed_width, packed_height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, packed_color);
  ThrowUnlessComplete();
}

PickTarget::PickTarget() : parts_(std::make_unique<Parts>()) {
  glGenFramebuffers(1, &parts_->framebuffer);
  glGenRenderbuffers(1, &parts_->color);
  glGenTextures(1, &parts_->depth_texture);
  glGenFramebuffers(1, &parts_->packed_framebuffer);
  glGenRenderbuffers(1, &parts_->packed_color);
}

PickTarget::~PickTarget() {
  glDeleteRenderbuffers(1, &parts_->packed_color);
  glDeleteFramebuffers(1, &parts_->packed_framebuffer);
  glDeleteTextures(1, &parts_->depth_texture);
  glDeleteRenderbuffers(1, &parts_->color);
  glDeleteFramebuffers(1, &parts_->framebuffer);
}

void PickTarget::Bind(int width, int height) {
  Parts& p = *parts_;
  glBindFramebuffer(GL_FRAMEBUFFER, p.framebuffer);
  if (width == p.width && height == p.height) return;
  glBindRenderbuffer(GL_RENDERBUFFER, p.color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, p.depth_texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // A depth texture cannot be filtered linearly in WebGL 2, and the default minifying filter
  // expects mipmaps that this single level does not have; without GL_NEAREST the texture would be
  // incomplete and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, p.color);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, p.depth_texture, 0);
  // The size stays 0 x 0 until the check passes, so a Bind after a throw sets everything up again.
  p.width = p.height = 0;
  ThrowUnlessComplete();
  p.width = width;
  p.height = height;
}

void PickTarget::Read(int x, int y, int w, int h, std::vector<uint8_t>& rgba,
                      std::vector<float>& depth) {
  Parts& p = *parts_;
  glDisable(GL_SCISSOR_TEST);
  rgba.resize(static_cast<size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // This must come before BindPacked, which makes the packed framebuffer the one that reads come
  // from.
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

  p.BindPacked(w, h);
  // The packed framebuffer may be larger than the region, so the viewport limits the draw to its
  // lower left w x h pixels. The viewport and the state switched off below are not restored; a
  // later pass has to set its own.
  glViewport(0, 0, w, h);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisableVertexAttribArray(0);
  glDisableVertexAttribArray(1);
  p.pack.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, p.depth_texture);
  glUniform1i(p.depth_slot, 0);
  glUniform2i(p.origin_slot, x, y);
  // Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), a triangle whose inside contains
  // the whole -1 .. 1 square.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  std::vector<uint8_t> packed(static_cast<size_t>(w) * h * 4);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, packed.data());
  // The texture is the depth attachment of the framebuffer bound next; drawing there while also
  // sampling it would be a feedback loop, which WebGL rejects.
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, p.framebuffer);

  depth.resize(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < depth.size(); ++i) {
    const uint8_t* b = &packed[i * 4];
    // Red holds the high byte: 128, 0, 0 gives 8388608 / 16777215, about 0.5. Dividing in double
    // keeps all 24 bits until the final rounding to float.
    depth[i] = static_cast<float>(((b[0] << 16) | (b[1] << 8) | b[2]) / kDepthSteps);
  }
}

}  // namespace velmoran
