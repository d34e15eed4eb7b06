// SPDX-License-Identifier: MIT
#include "platform/render/shader_programs.h"

#include <string>
#include <vector>

namespace velmoran {

namespace {

// Lighting per vertex as the fixed-function pipeline does it with a black
// specular and emission: global ambient times material ambient, plus, scaled
// by the light's attenuation, light ambient times material ambient and the
// diffuse term. The CPU folds the light's constant factors into
// u_ambient_light and u_diffuse_light; the material comes with the vertex
// (balls in a batch) or as a constant attribute (everything else). Boxes are
// unit meshes scaled per draw by u_scale; their normals take the cofactors of
// the scale, which points them as the inverse transpose would, and
// mat3(u_modelview) is a rotation.
constexpr const char* kLitVertexShader = R"(
attribute vec3 a_position;
attribute vec3 a_normal;
attribute vec3 a_ambient;
attribute vec4 a_diffuse;
uniform mat4 u_projection;
uniform mat4 u_modelview;
uniform vec3 u_scale;
uniform vec3 u_light_eye;
uniform vec3 u_ambient_light;
uniform vec3 u_diffuse_light;
varying vec4 v_color;
void main() {
  vec4 eye = u_modelview * vec4(a_position * u_scale, 1.0);
  vec3 n = normalize(mat3(u_modelview) * (a_normal * u_scale.yxx * u_scale.zzy));
  vec3 l = normalize(u_light_eye - eye.xyz);
  vec3 lit = u_ambient_light * a_ambient + max(dot(n, l), 0.0) * (u_diffuse_light * a_diffuse.rgb);
  v_color = vec4(min(lit, 1.0), a_diffuse.a);
  gl_Position = u_projection * eye;
}
)";

constexpr const char* kLitFragmentShader = R"(
varying vec4 v_color;
void main() { gl_FragColor = v_color; }
)";

// Unlit geometry in one colour: grid lines, and every object's id.
constexpr const char* kFlatVertexShader = R"(
attribute vec3 a_position;
uniform mat4 u_projection;
uniform mat4 u_modelview;
uniform vec3 u_scale;
void main() {
  gl_Position = u_projection * (u_modelview * vec4(a_position * u_scale, 1.0));
}
)";

constexpr const char* kFlatFragmentShader = R"(
uniform vec4 u_color;
void main() { gl_FragColor = u_color; }
)";

constexpr float kGlobalAmbient = 0.2f;

}  // namespace

ProgramSlots::ProgramSlots(const GlProgram& p)
    : projection(p.Uniform("u_projection")),
      modelview(p.Uniform("u_modelview")),
      scale(p.Uniform("u_scale")),
      light_eye(p.Uniform("u_light_eye")),
      ambient_light(p.Uniform("u_ambient_light")),
      diffuse_light(p.Uniform("u_diffuse_light")),
      color(p.Uniform("u_color")) {}

ShaderPrograms::ShaderPrograms()
    : lit(kLitVertexShader, kLitFragmentShader,
          std::vector<std::string>{"a_position", "a_normal", "a_ambient", "a_diffuse"}),
      flat(kFlatVertexShader, kFlatFragmentShader, std::vector<std::string>{"a_position"}) {}

void SetLightUniforms(const ProgramSlots& slots, const PointLight* light, const Vec3& light_eye) {
  glUniform3f(slots.light_eye, light_eye.x, light_eye.y, light_eye.z);
  Color4 light_ambient{0, 0, 0, 1}, light_diffuse{0, 0, 0, 1};
  float attenuation = 0.0f;
  if (light != nullptr) {
    light_ambient = light->Ambient();
    light_diffuse = light->Diffuse();
    attenuation = light->ConstAttenuation() > 0.0f ? 1.0f / light->ConstAttenuation() : 1.0f;
  }
  const auto ambient = [&](float la) { return kGlobalAmbient + attenuation * la; };
  glUniform3f(slots.ambient_light, ambient(light_ambient.r), ambient(light_ambient.g),
              ambient(light_ambient.b));
  glUniform3f(slots.diffuse_light, attenuation * light_diffuse.r, attenuation * light_diffuse.g,
              attenuation * light_diffuse.b);
}

}  // namespace velmoran
