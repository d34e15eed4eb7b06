// SPDX-License-Identifier: MIT
// The two shader programs the renderer draws with: one lit per vertex as the
// fixed-function pipeline lights (global ambient 0.2, one point light, no
// specular), one flat in a single colour (grid lines, and object ids).
#pragma once

#include "platform/render/gl_objects.h"
#include "platform/scene/point_light.h"

namespace velmoran {

// Vertex attribute locations, in the order both programs bind them.
enum VertexAttribute : GLuint { kPosition = 0, kNormal = 1, kAmbient = 2, kDiffuse = 3 };

// The uniform locations of one program (-1 where it has no such uniform).
struct ProgramSlots {
  explicit ProgramSlots(const GlProgram& p);
  GLint projection, modelview, scale, light_eye, ambient_light, diffuse_light, color;
};

// Both programs with their slots. REQUIRES: a current GL context. Throws
// std::runtime_error when a shader does not compile.
struct ShaderPrograms {
  ShaderPrograms();
  GlProgram lit;
  GlProgram flat;
  ProgramSlots lit_slots{lit};
  ProgramSlots flat_slots{flat};
};

// Sets the lit program's light uniforms for `light` at `light_eye` (in eye
// space); without a light only the global ambient term is left. The lit
// program must be in use.
void SetLightUniforms(const ProgramSlots& slots, const PointLight* light, const Vec3& light_eye);

}  // namespace velmoran
