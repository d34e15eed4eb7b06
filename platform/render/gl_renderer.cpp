// SPDX-License-Identifier: MIT
#include "platform/render/gl_renderer.h"

#include <algorithm>

#include "platform/render/mesh_data.h"

namespace velmoran {

namespace {

// Lighting per vertex as the fixed-function pipeline does it with a black
// specular and emission: global ambient times material ambient, plus, scaled
// by the light's attenuation, light ambient times material ambient and the
// diffuse term. The CPU folds the constant products into u_base and
// u_diffuse. Shapes are unit meshes scaled per draw by u_scale and moved by
// u_offset; their normals take the cofactors of the scale, which points them
// as the inverse transpose would, and mat3(u_modelview) is a rotation.
constexpr const char* kLitVertexShader = R"(#version 120
attribute vec3 a_position;
attribute vec3 a_normal;
uniform mat4 u_projection;
uniform mat4 u_modelview;
uniform vec3 u_scale;
uniform vec3 u_offset;
uniform vec3 u_light_eye;
uniform vec3 u_base;
uniform vec3 u_diffuse;
uniform float u_alpha;
varying vec4 v_color;
void main() {
  vec4 eye = u_modelview * vec4(a_position * u_scale + u_offset, 1.0);
  vec3 n = normalize(mat3(u_modelview) * (a_normal * u_scale.yxx * u_scale.zzy));
  vec3 l = normalize(u_light_eye - eye.xyz);
  v_color = vec4(min(u_base + max(dot(n, l), 0.0) * u_diffuse, 1.0), u_alpha);
  gl_Position = u_projection * eye;
}
)";

constexpr const char* kLitFragmentShader = R"(#version 120
varying vec4 v_color;
void main() { gl_FragColor = v_color; }
)";

// Unlit geometry in one colour: grid lines, and every object's id.
constexpr const char* kFlatVertexShader = R"(#version 120
attribute vec3 a_position;
uniform mat4 u_projection;
uniform mat4 u_modelview;
uniform vec3 u_scale;
uniform vec3 u_offset;
void main() {
  gl_Position = u_projection * (u_modelview * vec4(a_position * u_scale + u_offset, 1.0));
}
)";

constexpr const char* kFlatFragmentShader = R"(#version 120
uniform vec4 u_color;
void main() { gl_FragColor = u_color; }
)";

constexpr float kGlobalAmbient = 0.2f;
// Cells per cube-map edge for the sphere's facing sets: fine enough that a
// sphere draws little more than its front half.
constexpr int kFacingCellsPerEdge = 8;
constexpr GLsizei kStride = MeshData::kFloatsPerVertex * sizeof(float);
// Frames an object is drawn over the cached picture after it changed, before
// it joins the picture: what moves every frame never costs a new picture, and
// what changed once rejoins it soon.
constexpr int kDynamicFrames = 4;

// The depth format of the bound draw framebuffer, as a renderbuffer format.
GLenum DepthFormatOfDrawFramebuffer() {
  GLint depth_bits = 0, stencil_bits = 0;
  glGetIntegerv(GL_DEPTH_BITS, &depth_bits);
  glGetIntegerv(GL_STENCIL_BITS, &stencil_bits);
  if (stencil_bits > 0) return GL_DEPTH24_STENCIL8;
  return depth_bits > 24 ? GL_DEPTH_COMPONENT32 : GL_DEPTH_COMPONENT24;
}

Color4 IdColor(uint32_t id) {
  return {(id & 0xff) / 255.0f, ((id >> 8) & 0xff) / 255.0f, ((id >> 16) & 0xff) / 255.0f, 1.0f};
}

// GL takes offsets into the bound buffer as pointers.
const void* ByteOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

uint32_t ObjectIdOf(const uint8_t rgba[4]) {
  return rgba[0] | (static_cast<uint32_t>(rgba[1]) << 8) | (static_cast<uint32_t>(rgba[2]) << 16);
}

struct GlRenderer::Mesh {
  // Binds both buffers and fills them.
  void Upload(const std::vector<float>& vertex_data, const std::vector<uint32_t>& index_data);

  GlBuffer vertices{GL_ARRAY_BUFFER};
  GlBuffer indices{GL_ELEMENT_ARRAY_BUFFER};
  // Of a glyph set: the indices of each character code.
  std::vector<IndexRange> parts;
};

struct GlRenderer::ProgramSlots {
  explicit ProgramSlots(const GlProgram& p)
      : projection(p.Uniform("u_projection")),
        modelview(p.Uniform("u_modelview")),
        scale(p.Uniform("u_scale")),
        offset(p.Uniform("u_offset")),
        light_eye(p.Uniform("u_light_eye")),
        base(p.Uniform("u_base")),
        diffuse(p.Uniform("u_diffuse")),
        alpha(p.Uniform("u_alpha")),
        color(p.Uniform("u_color")) {}
  GLint projection, modelview, scale, offset, light_eye, base, diffuse, alpha, color;
};

bool GlRenderer::LayerContext::operator==(const LayerContext& o) const {
  return view.m == o.view.m && projection.m == o.projection.m && width == o.width &&
         height == o.height && background.r == o.background.r && background.g == o.background.g &&
         background.b == o.background.b && background.a == o.background.a && light == o.light &&
         light_stamp == o.light_stamp && light_position == o.light_position;
}

void GlRenderer::Mesh::Upload(const std::vector<float>& vertex_data,
                              const std::vector<uint32_t>& index_data) {
  vertices.Upload(vertex_data, GL_STATIC_DRAW);
  indices.Upload(index_data, GL_STATIC_DRAW);
}

GlRenderer::GlRenderer()
    : lit_(std::make_unique<GlProgram>(kLitVertexShader, kLitFragmentShader,
                                       std::vector<std::string>{"a_position", "a_normal"})),
      flat_(std::make_unique<GlProgram>(kFlatVertexShader, kFlatFragmentShader,
                                        std::vector<std::string>{"a_position"})),
      lit_slots_(std::make_unique<ProgramSlots>(*lit_)),
      flat_slots_(std::make_unique<ProgramSlots>(*flat_)),
      box_(std::make_unique<Mesh>()),
      sphere_(std::make_unique<Mesh>()),
      line_buffer_(std::make_unique<GlBuffer>(GL_ARRAY_BUFFER)),
      layer_split_(kDynamicFrames) {
  layer_usable_ = HasFramebufferObjects();
  const MeshData box = UnitBox();
  box_->Upload(box.vertices, box.indices);
  box_->parts.push_back({0, static_cast<uint32_t>(box.indices.size())});
  const MeshData sphere = UnitSphere(Sphere::kSlices, Sphere::kStacks);
  sphere_facing_ = std::make_unique<FacingSets>(sphere, kFacingCellsPerEdge);
  sphere_->Upload(sphere.vertices, sphere_facing_->Indices());
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Collect(SceneObject& object, const Mat4& parent_world) {
  if (!object.Visible()) return;
  const Mat4 world = parent_world * FrameMatrix(object.Position(), object.Direction(), object.Up());
  switch (object.Kind()) {
    case ObjectKind::kLight:
      // One light is lit by: the first visible one.
      if (light_ == nullptr) {
        light_ = static_cast<const PointLight*>(&object);
        light_stamp_ = object.ChangeStamp();
        light_position_ = {world.At(0, 3), world.At(1, 3), world.At(2, 3)};
      }
      break;
    case ObjectKind::kBox:
    case ObjectKind::kSphere:
    case ObjectKind::kGrid:
    case ObjectKind::kText:
      items_.push_back({&object, world});
      break;
    case ObjectKind::kScene:
    case ObjectKind::kCamera:
      break;
  }
  for (const auto& child : object.Children()) Collect(*child, world);
}

void GlRenderer::BeginPass(SceneObject& scene, const ViewGeometry& view) {
  items_.clear();
  light_ = nullptr;
  light_stamp_ = 0;
  light_position_ = {};
  Collect(scene, Mat4{});
  // The eye in world space, from the rigid view transform: -R^T t.
  const Mat4& v = view.view;
  const Vec3 t{v.At(0, 3), v.At(1, 3), v.At(2, 3)};
  eye_ = {-(v.At(0, 0) * t.x + v.At(1, 0) * t.y + v.At(2, 0) * t.z),
          -(v.At(0, 1) * t.x + v.At(1, 1) * t.y + v.At(2, 1) * t.z),
          -(v.At(0, 2) * t.x + v.At(1, 2) * t.y + v.At(2, 2) * t.z)};
  if (light_ != nullptr) light_eye_ = TransformPoint(v, light_position_);
  program_ = nullptr;
  bound_mesh_ = nullptr;

  glViewport(0, 0, view.drawable_width, view.drawable_height);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glDisable(GL_BLEND);
  // Colours (and ids) reach the framebuffer exactly as computed.
  glDisable(GL_DITHER);
  glLineWidth(1.0f);
  glEnableVertexAttribArray(0);
}

void GlRenderer::ClearColorAndDepth(const Color4& background) {
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::DrawFrame(SceneObject& scene, const ViewGeometry& view, const Color4& background) {
  BeginPass(scene, view);
  const bool changed = SortLayers(view, background);
  const bool changing = changed && layer_changed_before_;
  layer_changed_before_ = changed;
  if (changed) layer_valid_ = false;
  const bool any_static = std::find(dynamic_.begin(), dynamic_.end(), false) != dynamic_.end();
  if (!layer_usable_ || !any_static || changing) {
    ClearColorAndDepth(background);
    DrawItems(Pass::kColor, view);
    return;
  }
  GLint draw_framebuffer = 0, read_framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_framebuffer);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_framebuffer);
  const GLenum depth_format = DepthFormatOfDrawFramebuffer();
  if (!layer_valid_ || layer_target_->DepthFormat() != depth_format) {
    try {
      DrawStaticLayer(view, background, depth_format);
    } catch (...) {
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_framebuffer));
      glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_framebuffer));
      throw;
    }
    layer_valid_ = true;
  }
  if (!CopyStaticLayer(view, draw_framebuffer, read_framebuffer)) {
    // This driver cannot copy depth between the two: draw everything, now
    // and from now on.
    layer_usable_ = false;
    layer_valid_ = false;
    layer_target_.reset();
    ClearColorAndDepth(background);
    DrawItems(Pass::kColor, view);
    return;
  }
  DrawItems(Pass::kColor, view, Share::kDynamic);
}

bool GlRenderer::CopyStaticLayer(const ViewGeometry& view, GLint draw_framebuffer,
                                 GLint read_framebuffer) {
  // Errors recorded before are not ours to report.
  while (glGetError() != GL_NO_ERROR) {
  }
  layer_target_->BindForReading();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_framebuffer));
  const GLint w = view.drawable_width, h = view.drawable_height;
  glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  const bool copied = glGetError() == GL_NO_ERROR;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_framebuffer));
  return copied;
}

bool GlRenderer::SortLayers(const ViewGeometry& view, const Color4& background) {
  layer_entries_.clear();
  for (const DrawItem& item : items_) {
    layer_entries_.push_back({item.object, item.object->ChangeStamp(), item.world});
  }
  bool changed = layer_split_.Sort(layer_entries_, dynamic_);
  LayerContext context{view.view,  view.projection, view.drawable_width, view.drawable_height,
                       background, light_,          light_stamp_,        light_position_};
  if (!(context == layer_context_)) {
    layer_context_ = context;
    changed = true;
  }
  return changed;
}

void GlRenderer::DrawStaticLayer(const ViewGeometry& view, const Color4& background,
                                 GLenum depth_format) {
  if (layer_target_ == nullptr || layer_target_->DepthFormat() != depth_format) {
    layer_target_ = std::make_unique<OffscreenTarget>(depth_format);
  }
  layer_target_->Bind(view.drawable_width, view.drawable_height);
  ClearColorAndDepth(background);
  DrawItems(Pass::kColor, view, Share::kStatic);
  ++static_layers_drawn_;
}

void GlRenderer::DrawObjectIds(SceneObject& scene, const ViewGeometry& view,
                               std::vector<SceneObject*>& objects) {
  BeginPass(scene, view);
  ClearColorAndDepth({0.0f, 0.0f, 0.0f, 0.0f});
  DrawItems(Pass::kIds, view);
  objects.clear();
  for (const DrawItem& item : items_) objects.push_back(item.object);
}

void GlRenderer::DrawItems(Pass pass, const ViewGeometry& view, Share share) {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (share != Share::kAll && dynamic_[i] != (share == Share::kDynamic)) continue;
    SceneObject& object = *items_[i].object;
    const Mat4 modelview = view.view * items_[i].world;
    const Color4 id_color = IdColor(static_cast<uint32_t>(i + 1));
    if (object.Kind() == ObjectKind::kGrid) {
      const auto& grid = static_cast<const LineGrid&>(object);
      UseProgram(*flat_, *flat_slots_, view);
      const Color4 c = pass == Pass::kIds ? id_color : grid.LineColor();
      glUniform4f(slots_->color, c.r, c.g, c.b, c.a);
      DrawGrid(grid, modelview);
      continue;
    }
    if (pass == Pass::kIds) {
      UseProgram(*flat_, *flat_slots_, view);
      glUniform4f(slots_->color, id_color.r, id_color.g, id_color.b, id_color.a);
    } else {
      UseProgram(*lit_, *lit_slots_, view);
      SetMaterial(object.FrontMaterial());
    }
    glUniformMatrix4fv(slots_->modelview, 1, GL_FALSE, modelview.m.data());
    glUniform3f(slots_->offset, 0.0f, 0.0f, 0.0f);
    switch (object.Kind()) {
      case ObjectKind::kBox:
        DrawBox(static_cast<const Box&>(object));
        break;
      case ObjectKind::kSphere:
        DrawSphere(static_cast<const Sphere&>(object), items_[i].world);
        break;
      case ObjectKind::kText:
        DrawText(static_cast<const SpaceText&>(object));
        break;
      default:
        break;
    }
  }
}

void GlRenderer::UseProgram(const GlProgram& program, const ProgramSlots& slots,
                            const ViewGeometry& view) {
  if (program_ == &program) return;
  program_ = &program;
  slots_ = &slots;
  program.Use();
  glUniformMatrix4fv(slots.projection, 1, GL_FALSE, view.projection.m.data());
  if (slots.light_eye >= 0) glUniform3f(slots.light_eye, light_eye_.x, light_eye_.y, light_eye_.z);
}

void GlRenderer::SetMaterial(const Material& m) {
  // Without a light only the global ambient term is left.
  Color4 light_ambient{0, 0, 0, 1}, light_diffuse{0, 0, 0, 1};
  float attenuation = 0.0f;
  if (light_ != nullptr) {
    light_ambient = light_->Ambient();
    light_diffuse = light_->Diffuse();
    attenuation = light_->ConstAttenuation() > 0.0f ? 1.0f / light_->ConstAttenuation() : 1.0f;
  }
  const auto base = [&](float ma, float la) { return kGlobalAmbient * ma + attenuation * la * ma; };
  glUniform3f(slots_->base, base(m.ambient.r, light_ambient.r), base(m.ambient.g, light_ambient.g),
              base(m.ambient.b, light_ambient.b));
  glUniform3f(slots_->diffuse, attenuation * light_diffuse.r * m.diffuse.r,
              attenuation * light_diffuse.g * m.diffuse.g,
              attenuation * light_diffuse.b * m.diffuse.b);
  glUniform1f(slots_->alpha, m.diffuse.a);
}

void GlRenderer::BindMesh(const Mesh& mesh) {
  if (bound_mesh_ == &mesh) return;
  bound_mesh_ = &mesh;
  mesh.vertices.Bind();
  mesh.indices.Bind();
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, ByteOffset(0));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, ByteOffset(3 * sizeof(float)));
  glEnableVertexAttribArray(1);
}

void GlRenderer::DrawRange(const IndexRange& range) {
  if (range.count == 0) return;
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                 ByteOffset(range.first * sizeof(uint32_t)));
}

void GlRenderer::DrawBox(const Box& box) {
  const Vec3& size = box.CubeSize();
  if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) return;
  glUniform3f(slots_->scale, size.x, size.y, size.z);
  BindMesh(*box_);
  DrawRange(box_->parts[0]);
}

void GlRenderer::DrawSphere(const Sphere& sphere, const Mat4& world) {
  const float r = sphere.Radius();
  if (r <= 0.0f) return;
  glUniform3f(slots_->scale, r, r, r);
  BindMesh(*sphere_);
  // Only the triangles that can face the eye: the rest would be culled.
  const Vec3 d = eye_ - Vec3{world.At(0, 3), world.At(1, 3), world.At(2, 3)};
  const Vec3 local{world.At(0, 0) * d.x + world.At(1, 0) * d.y + world.At(2, 0) * d.z,
                   world.At(0, 1) * d.x + world.At(1, 1) * d.y + world.At(2, 1) * d.z,
                   world.At(0, 2) * d.x + world.At(1, 2) * d.y + world.At(2, 2) * d.z};
  DrawRange(sphere_facing_->Facing(local));
}

void GlRenderer::DrawText(const SpaceText& text) {
  const GlyphSet& set = glyphs_.Get({text.FontName(), false, false, text.Extrusion()});
  const Mesh& mesh = GlyphMeshOf(set);
  const TextLayout layout = LayOutText(set, text.Text(), text.Adjust(), SpaceText::kTextHeight);
  glUniform3f(slots_->scale, layout.scale, layout.scale, 1.0f);
  BindMesh(mesh);
  for (const PlacedGlyph& g : layout.glyphs) {
    glUniform3f(slots_->offset, g.x, 0.0f, 0.0f);
    DrawRange(mesh.parts[g.code]);
  }
}

const GlRenderer::Mesh& GlRenderer::GlyphMeshOf(const GlyphSet& set) {
  auto it = glyph_uploads_.find(&set);
  if (it != glyph_uploads_.end()) return *it->second;
  std::vector<float> vertices;
  std::vector<uint32_t> indices;
  auto mesh = std::make_unique<Mesh>();
  for (int code = 0; code < 256; ++code) {
    const GlyphMesh& glyph = set.Glyph(static_cast<uint8_t>(code));
    const auto base = static_cast<uint32_t>(vertices.size() / MeshData::kFloatsPerVertex);
    for (size_t v = 0; v + 2 < glyph.positions.size(); v += 3) {
      vertices.insert(vertices.end(), glyph.positions.begin() + v, glyph.positions.begin() + v + 3);
      vertices.insert(vertices.end(), glyph.normals.begin() + v, glyph.normals.begin() + v + 3);
    }
    mesh->parts.push_back(
        {static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(glyph.indices.size())});
    for (uint32_t index : glyph.indices) indices.push_back(base + index);
  }
  mesh->Upload(vertices, indices);
  // The new buffers are bound now.
  bound_mesh_ = nullptr;
  return *glyph_uploads_.emplace(&set, std::move(mesh)).first->second;
}

void GlRenderer::DrawGrid(const LineGrid& grid, const Mat4& modelview) {
  line_vertices_.clear();
  for (const LineSegment& s : grid.Segments()) {
    line_vertices_.insert(line_vertices_.end(),
                          {s.from.x, s.from.y, s.from.z, s.to.x, s.to.y, s.to.z});
  }
  if (line_vertices_.empty()) return;
  glUniformMatrix4fv(slots_->modelview, 1, GL_FALSE, modelview.m.data());
  glUniform3f(slots_->scale, 1.0f, 1.0f, 1.0f);
  glUniform3f(slots_->offset, 0.0f, 0.0f, 0.0f);
  line_buffer_->Upload(line_vertices_, GL_STREAM_DRAW);
  bound_mesh_ = nullptr;
  glDisableVertexAttribArray(1);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), ByteOffset(0));
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(line_vertices_.size() / 3));
}

}  // namespace velmoran
