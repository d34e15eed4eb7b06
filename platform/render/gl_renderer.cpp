// SPDX-License-Identifier: MIT
#include "platform/render/gl_renderer.h"

#include <algorithm>

#include "platform/render/batch_geometry.h"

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

// Attribute locations, in the order the programs bind them.
enum Attribute : GLuint { kPosition = 0, kNormal = 1, kAmbient = 2, kDiffuse = 3 };

constexpr float kGlobalAmbient = 0.2f;
// Cells per cube-map edge for the sphere's facing sets: fine enough that a
// sphere draws little more than its front half.
constexpr int kFacingCellsPerEdge = 8;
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
  const auto channel = [id](int shift) {
    return static_cast<float>((id >> shift) & 0xff) / 255.0f;
  };
  return {channel(0), channel(8), channel(16), 1.0f};
}

// GL takes offsets into the bound buffer as pointers.
const void* ByteOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void Scissor(const PixelRect& r) {
  glScissor(r.x0, r.y0, r.Width(), r.Height());
}

// Leaves the scissor test off however a frame ends.
struct ScissorGuard {
  ScissorGuard() { glEnable(GL_SCISSOR_TEST); }
  ~ScissorGuard() { glDisable(GL_SCISSOR_TEST); }
  ScissorGuard(const ScissorGuard&) = delete;
  ScissorGuard& operator=(const ScissorGuard&) = delete;
};

}  // namespace

uint32_t ObjectIdOf(const uint8_t rgba[4]) {
  return rgba[0] | (static_cast<uint32_t>(rgba[1]) << 8) | (static_cast<uint32_t>(rgba[2]) << 16);
}

struct GlRenderer::Mesh {
  // Binds both buffers and fills them. `floats_per_vertex`: MeshData's
  // layout, or BatchData's with the materials.
  void Upload(const std::vector<float>& vertex_data, const std::vector<uint32_t>& index_data,
              int floats_per_vertex);

  GlBuffer vertices{GL_ARRAY_BUFFER};
  GlBuffer indices{GL_ELEMENT_ARRAY_BUFFER};
  GLsizei count = 0;
  int floats_per_vertex = MeshData::kFloatsPerVertex;
};

struct GlRenderer::ProgramSlots {
  explicit ProgramSlots(const GlProgram& p)
      : projection(p.Uniform("u_projection")),
        modelview(p.Uniform("u_modelview")),
        scale(p.Uniform("u_scale")),
        light_eye(p.Uniform("u_light_eye")),
        ambient_light(p.Uniform("u_ambient_light")),
        diffuse_light(p.Uniform("u_diffuse_light")),
        color(p.Uniform("u_color")) {}
  GLint projection, modelview, scale, light_eye, ambient_light, diffuse_light, color;
};

// A text laid out in its own frame, and what it was laid out from.
struct GlRenderer::TextMesh {
  std::string family;
  float extrusion = 0.0f;
  std::string text;
  TextAdjust adjust = TextAdjust::kLeft;
  Vec3 lo, hi;
  Mesh mesh;
};

// The balls of one share in world space, and the balls they were built
// from; the triangles drawn are those of each ball that can face the eye.
struct GlRenderer::BallBatch {
  std::vector<LayerEntry> members;
  Vec3 facing_eye;
  bool facing_known = false;
  std::vector<uint32_t> facing;
  Mesh mesh;
};

bool GlRenderer::FrameContext::operator==(const FrameContext& o) const {
  return view.m == o.view.m && projection.m == o.projection.m && width == o.width &&
         height == o.height && background.r == o.background.r && background.g == o.background.g &&
         background.b == o.background.b && background.a == o.background.a && light == o.light &&
         light_stamp == o.light_stamp && light_position == o.light_position;
}

void GlRenderer::Mesh::Upload(const std::vector<float>& vertex_data,
                              const std::vector<uint32_t>& index_data, int floats) {
  vertices.Upload(vertex_data, GL_STATIC_DRAW);
  indices.Upload(index_data, GL_STATIC_DRAW);
  count = static_cast<GLsizei>(index_data.size());
  floats_per_vertex = floats;
}

GlRenderer::GlRenderer()
    : lit_(std::make_unique<GlProgram>(
          kLitVertexShader, kLitFragmentShader,
          std::vector<std::string>{"a_position", "a_normal", "a_ambient", "a_diffuse"})),
      flat_(std::make_unique<GlProgram>(kFlatVertexShader, kFlatFragmentShader,
                                        std::vector<std::string>{"a_position"})),
      lit_slots_(std::make_unique<ProgramSlots>(*lit_)),
      flat_slots_(std::make_unique<ProgramSlots>(*flat_)),
      box_(std::make_unique<Mesh>()),
      sphere_(std::make_unique<Mesh>()),
      unit_sphere_(UnitSphere(Sphere::kSlices, Sphere::kStacks)),
      line_buffer_(std::make_unique<GlBuffer>(GL_ARRAY_BUFFER)),
      layer_split_(kDynamicFrames) {
  for (auto& batch : ball_batches_) batch = std::make_unique<BallBatch>();
  layer_usable_ = HasFramebufferObjects();
  const MeshData box = UnitBox();
  box_->Upload(box.vertices, box.indices, MeshData::kFloatsPerVertex);
  sphere_->Upload(unit_sphere_.vertices, unit_sphere_.indices, MeshData::kFloatsPerVertex);
  sphere_facing_ = std::make_unique<FacingSets>(unit_sphere_, kFacingCellsPerEdge);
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
      items_.push_back({&object, world, {}});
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
  glEnableVertexAttribArray(kPosition);
}

void GlRenderer::ClearColorAndDepth(const Color4& background) {
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

FrameDamage GlRenderer::DrawFrame(SceneObject& scene, const ViewGeometry& view,
                                  const Color4& background, int buffer_age) {
  BeginPass(scene, view);
  bool context_changed = false;
  const bool static_changed = SortLayers(view, background, context_changed);
  FrameDamage damage;
  try {
    FindDamage(view, context_changed);
    damage.whole = !damage_.Repair(buffer_age, damage.rects);
    if (damage.whole) damage.rects.assign(1, {0, 0, view.drawable_width, view.drawable_height});
    DrawRects(damage.rects, view, background, static_changed || context_changed);
  } catch (...) {
    // What the framebuffer holds is unknown now.
    damage_.Forget();
    throw;
  }
  return damage;
}

void GlRenderer::FindDamage(const ViewGeometry& view, bool everything) {
  damage_entries_.clear();
  for (DrawItem& item : items_) {
    item.bounds = BoundsOf(item, view);
    damage_entries_.push_back({item.object, item.object->ChangeStamp(), item.world, item.bounds});
  }
  damage_.Record(damage_entries_, everything);
}

PixelRect GlRenderer::BoundsOf(const DrawItem& item, const ViewGeometry& view) {
  Vec3 lo, hi;
  const SceneObject& object = *item.object;
  switch (object.Kind()) {
    case ObjectKind::kBox: {
      const Vec3& size = static_cast<const Box&>(object).CubeSize();
      if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) return {};
      hi = size * 0.5f;
      lo = hi * -1.0f;
      break;
    }
    case ObjectKind::kSphere: {
      const float r = static_cast<const Sphere&>(object).Radius();
      if (r <= 0.0f) return {};
      lo = {-r, -r, -r};
      hi = {r, r, r};
      break;
    }
    case ObjectKind::kText: {
      const TextMesh& text = TextMeshOf(static_cast<const SpaceText&>(object));
      if (text.mesh.count == 0) return {};
      lo = text.lo;
      hi = text.hi;
      break;
    }
    case ObjectKind::kGrid: {
      const auto& segments = static_cast<const LineGrid&>(object).Segments();
      if (segments.empty()) return {};
      lo = hi = segments.front().from;
      for (const LineSegment& s : segments) {
        for (const Vec3& p : {s.from, s.to}) {
          lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
          hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
      }
      break;
    }
    default:
      return {};
  }
  return ProjectedBounds(view.projection * view.view * item.world, lo, hi, view.drawable_width,
                         view.drawable_height);
}

void GlRenderer::DrawRects(const std::vector<PixelRect>& rects, const ViewGeometry& view,
                           const Color4& background, bool layer_stale) {
  // While the picture would be stale frame after frame, it waits.
  const bool changing = layer_stale && layer_stale_before_;
  layer_stale_before_ = layer_stale;
  if (layer_stale) layer_valid_ = false;
  if (rects.empty()) return;
  const ScissorGuard scissor;
  const bool any_static = std::find(dynamic_.begin(), dynamic_.end(), false) != dynamic_.end();
  if (!layer_usable_ || !any_static || changing) {
    for (const PixelRect& r : rects) DrawFromNothing(r, view, background);
    return;
  }
  GLint draw_framebuffer = 0, read_framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_framebuffer);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_framebuffer);
  const GLenum depth_format = DepthFormatOfDrawFramebuffer();
  if (!layer_valid_ || layer_target_->DepthFormat() != depth_format) {
    glDisable(GL_SCISSOR_TEST);
    try {
      DrawStaticLayer(view, background, depth_format);
    } catch (...) {
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_framebuffer));
      glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_framebuffer));
      throw;
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_framebuffer));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_framebuffer));
    glEnable(GL_SCISSOR_TEST);
    layer_valid_ = true;
  }
  for (const PixelRect& r : rects) {
    Scissor(r);
    // Where no static object lies, the picture holds only the cleared
    // background: a clear gives the same pixels and depth, without a copy.
    if (!ShareWithin(Share::kStatic, r)) {
      ClearColorAndDepth(background);
    } else if (!CopyStaticLayer(r, draw_framebuffer, read_framebuffer)) {
      // This driver cannot copy depth between the two: draw everything, now
      // and from now on.
      layer_usable_ = false;
      layer_valid_ = false;
      layer_target_.reset();
      for (const PixelRect& all : rects) DrawFromNothing(all, view, background);
      return;
    }
    DrawItems(Pass::kColor, view, Share::kDynamic, &r);
  }
}

void GlRenderer::DrawFromNothing(const PixelRect& rect, const ViewGeometry& view,
                                 const Color4& background) {
  Scissor(rect);
  ClearColorAndDepth(background);
  DrawItems(Pass::kColor, view, Share::kAll, &rect);
}

bool GlRenderer::ShareWithin(Share share, const PixelRect& rect) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (InShare(i, share) && !Intersection(items_[i].bounds, rect).Empty()) return true;
  }
  return false;
}

bool GlRenderer::CopyStaticLayer(const PixelRect& r, GLint draw_framebuffer,
                                 GLint read_framebuffer) {
  // Errors recorded before are not ours to report.
  while (glGetError() != GL_NO_ERROR) {
  }
  layer_target_->BindForReading();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_framebuffer));
  PrepareFrameForCopy();
  // Depth matters only where an object is drawn over the picture.
  const GLbitfield mask =
      GL_COLOR_BUFFER_BIT | (ShareWithin(Share::kDynamic, r) ? GL_DEPTH_BUFFER_BIT : GLbitfield{0});
  glBlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, mask, GL_NEAREST);
  const bool copied = glGetError() == GL_NO_ERROR;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_framebuffer));
  return copied;
}

bool GlRenderer::SortLayers(const ViewGeometry& view, const Color4& background,
                            bool& context_changed) {
  layer_entries_.clear();
  for (const DrawItem& item : items_) {
    layer_entries_.push_back({item.object, item.object->ChangeStamp(), item.world});
  }
  const bool changed = layer_split_.Sort(layer_entries_, dynamic_);
  const FrameContext context{view.view,  view.projection, view.drawable_width, view.drawable_height,
                             background, light_,          light_stamp_,        light_position_};
  context_changed = !(context == frame_context_);
  if (context_changed) frame_context_ = context;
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

bool GlRenderer::InShare(size_t item, Share share) const {
  return share == Share::kAll || dynamic_[item] == (share == Share::kDynamic);
}

void GlRenderer::DrawItems(Pass pass, const ViewGeometry& view, Share share,
                           const PixelRect* within) {
  bool balls_drawn = false;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!InShare(i, share)) continue;
    if (within != nullptr && Intersection(items_[i].bounds, *within).Empty()) continue;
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
    if (object.Kind() == ObjectKind::kSphere && pass == Pass::kColor) {
      // Every ball of the share in one draw, where the first one comes.
      if (!balls_drawn) DrawBalls(share, view);
      balls_drawn = true;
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
    switch (object.Kind()) {
      case ObjectKind::kBox:
        DrawBox(static_cast<const Box&>(object));
        break;
      case ObjectKind::kSphere:
        DrawSphereId(static_cast<const Sphere&>(object));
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
  if (slots.light_eye < 0) return;
  glUniform3f(slots.light_eye, light_eye_.x, light_eye_.y, light_eye_.z);
  // Without a light only the global ambient term is left.
  Color4 light_ambient{0, 0, 0, 1}, light_diffuse{0, 0, 0, 1};
  float attenuation = 0.0f;
  if (light_ != nullptr) {
    light_ambient = light_->Ambient();
    light_diffuse = light_->Diffuse();
    attenuation = light_->ConstAttenuation() > 0.0f ? 1.0f / light_->ConstAttenuation() : 1.0f;
  }
  const auto ambient = [&](float la) { return kGlobalAmbient + attenuation * la; };
  glUniform3f(slots.ambient_light, ambient(light_ambient.r), ambient(light_ambient.g),
              ambient(light_ambient.b));
  glUniform3f(slots.diffuse_light, attenuation * light_diffuse.r, attenuation * light_diffuse.g,
              attenuation * light_diffuse.b);
}

void GlRenderer::SetMaterial(const Material& m) {
  glVertexAttrib3f(kAmbient, m.ambient.r, m.ambient.g, m.ambient.b);
  glVertexAttrib4f(kDiffuse, m.diffuse.r, m.diffuse.g, m.diffuse.b, m.diffuse.a);
}

void GlRenderer::BindMesh(const Mesh& mesh) {
  if (bound_mesh_ == &mesh) return;
  bound_mesh_ = &mesh;
  mesh.vertices.Bind();
  mesh.indices.Bind();
  const auto stride = static_cast<GLsizei>(mesh.floats_per_vertex * sizeof(float));
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(0));
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(3 * sizeof(float)));
  glEnableVertexAttribArray(kNormal);
  if (mesh.floats_per_vertex == BatchData::kFloatsPerVertex) {
    glVertexAttribPointer(kAmbient, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(6 * sizeof(float)));
    glVertexAttribPointer(kDiffuse, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(9 * sizeof(float)));
    glEnableVertexAttribArray(kAmbient);
    glEnableVertexAttribArray(kDiffuse);
  } else {
    glDisableVertexAttribArray(kAmbient);
    glDisableVertexAttribArray(kDiffuse);
  }
}

void GlRenderer::DrawIndexed(const Mesh& mesh) {
  if (mesh.count == 0) return;
  BindMesh(mesh);
  glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, ByteOffset(0));
}

void GlRenderer::DrawBox(const Box& box) {
  const Vec3& size = box.CubeSize();
  if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) return;
  glUniform3f(slots_->scale, size.x, size.y, size.z);
  DrawIndexed(*box_);
}

void GlRenderer::DrawSphereId(const Sphere& sphere) {
  const float r = sphere.Radius();
  if (r <= 0.0f) return;
  glUniform3f(slots_->scale, r, r, r);
  DrawIndexed(*sphere_);
}

void GlRenderer::DrawText(const SpaceText& text) {
  glUniform3f(slots_->scale, 1.0f, 1.0f, 1.0f);
  DrawIndexed(TextMeshOf(text).mesh);
}

GlRenderer::TextMesh& GlRenderer::TextMeshOf(const SpaceText& text) {
  std::unique_ptr<TextMesh>& slot = text_meshes_[&text];
  if (slot != nullptr && slot->family == text.FontName() && slot->extrusion == text.Extrusion() &&
      slot->text == text.Text() && slot->adjust == text.Adjust()) {
    return *slot;
  }
  const GlyphSet& set = glyphs_.Get({text.FontName(), false, false, text.Extrusion()});
  const MeshData placed =
      PlacedGlyphs(set, LayOutText(set, text.Text(), text.Adjust(), SpaceText::kTextHeight));
  auto built = std::make_unique<TextMesh>();
  built->family = text.FontName();
  built->extrusion = text.Extrusion();
  built->text = text.Text();
  built->adjust = text.Adjust();
  MeshBounds(placed, built->lo, built->hi);
  built->mesh.Upload(placed.vertices, placed.indices, MeshData::kFloatsPerVertex);
  // The new buffers are bound now.
  bound_mesh_ = nullptr;
  ++text_meshes_built_;
  slot = std::move(built);
  return *slot;
}

void GlRenderer::DrawBalls(Share share, const ViewGeometry& view) {
  BallBatch& batch = *ball_batches_[static_cast<size_t>(share)];
  ball_entries_.clear();
  for (size_t i = 0; i < items_.size(); ++i) {
    const SceneObject& object = *items_[i].object;
    if (object.Kind() != ObjectKind::kSphere || !InShare(i, share)) continue;
    if (static_cast<const Sphere&>(object).Radius() <= 0.0f) continue;
    ball_entries_.push_back({&object, object.ChangeStamp(), items_[i].world});
  }
  if (!SameEntries(ball_entries_, batch.members)) {
    batch_data_.vertices.clear();
    for (const LayerEntry& e : ball_entries_) {
      const auto& ball = *static_cast<const Sphere*>(e.object);
      AppendPlaced(unit_sphere_, ball.Radius(), e.world, ball.FrontMaterial(), batch_data_);
    }
    batch.mesh.vertices.Upload(batch_data_.vertices, GL_STATIC_DRAW);
    batch.mesh.floats_per_vertex = BatchData::kFloatsPerVertex;
    bound_mesh_ = nullptr;
    batch.members = ball_entries_;
    batch.facing_known = false;
    ++ball_batches_built_;
  }
  if (!batch.facing_known || !(batch.facing_eye == eye_)) ChooseFacingTriangles(batch);
  UseProgram(*lit_, *lit_slots_, view);
  glUniformMatrix4fv(slots_->modelview, 1, GL_FALSE, view.view.m.data());
  glUniform3f(slots_->scale, 1.0f, 1.0f, 1.0f);
  DrawIndexed(batch.mesh);
}

void GlRenderer::ChooseFacingTriangles(BallBatch& batch) {
  // Only the triangles that can face the eye: back-face culling would drop
  // the others, and each costs the rasterizer's setup all the same.
  const auto vertices_per_ball =
      static_cast<uint32_t>(unit_sphere_.vertices.size() / MeshData::kFloatsPerVertex);
  const std::vector<uint32_t>& indices = sphere_facing_->Indices();
  batch.facing.clear();
  for (size_t k = 0; k < batch.members.size(); ++k) {
    const Mat4& w = batch.members[k].world;
    const Vec3 d = eye_ - Vec3{w.At(0, 3), w.At(1, 3), w.At(2, 3)};
    const Vec3 local{w.At(0, 0) * d.x + w.At(1, 0) * d.y + w.At(2, 0) * d.z,
                     w.At(0, 1) * d.x + w.At(1, 1) * d.y + w.At(2, 1) * d.z,
                     w.At(0, 2) * d.x + w.At(1, 2) * d.y + w.At(2, 2) * d.z};
    const IndexRange range = sphere_facing_->Facing(local);
    const auto base = static_cast<uint32_t>(k) * vertices_per_ball;
    for (uint32_t i = range.first; i < range.first + range.count; ++i) {
      batch.facing.push_back(base + indices[i]);
    }
  }
  batch.mesh.indices.Upload(batch.facing, GL_STREAM_DRAW);
  batch.mesh.count = static_cast<GLsizei>(batch.facing.size());
  bound_mesh_ = nullptr;
  batch.facing_eye = eye_;
  batch.facing_known = true;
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
  line_buffer_->Upload(line_vertices_, GL_STREAM_DRAW);
  bound_mesh_ = nullptr;
  glDisableVertexAttribArray(kNormal);
  glDisableVertexAttribArray(kAmbient);
  glDisableVertexAttribArray(kDiffuse);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), ByteOffset(0));
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(line_vertices_.size() / 3));
}

}  // namespace velmoran
