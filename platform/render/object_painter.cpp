// SPDX-License-Identifier: MIT
#include "platform/render/object_painter.h"

namespace velmoran {

namespace {

// The colour object id `id` is drawn in: ObjectIdOf reads it back.
Color4 IdColor(uint32_t id) {
  // One byte of the id per channel, lowest in red: id 0x010203 becomes 3/255, 2/255, 1/255. Alpha
  // carries nothing, so ids have 24 bits.
  const auto channel = [id](int shift) {
    return static_cast<float>((id >> shift) & 0xff) / 255.0f;
  };
  return {channel(0), channel(8), channel(16), 1.0f};
}

}  // namespace

// Puts the bytes 3, 2, 1 together again as 3 + 512 + 65536 = 66051, which is 0x010203. Alpha is
// ignored.
uint32_t ObjectIdOf(const uint8_t rgba[4]) {
  return rgba[0] | (static_cast<uint32_t>(rgba[1]) << 8) | (static_cast<uint32_t>(rgba[2]) << 16);
}

ObjectPainter::ObjectPainter()
    : unit_sphere_(UnitSphere(Sphere::kSlices, Sphere::kStacks)),
      balls_(unit_sphere_, binding_),
      texts_(binding_) {
  const MeshData box = UnitBox();
  box_.Upload(box.vertices, box.indices, MeshData::kFloatsPerVertex);
  sphere_.Upload(unit_sphere_.vertices, unit_sphere_.indices, MeshData::kFloatsPerVertex);
}

void ObjectPainter::Begin(const ViewGeometry& view) {
  // Forces the next UseProgram to upload projection and light again. It does so only on a change
  // of program, so Begin has to come before drawing with another view or light.
  program_ = nullptr;
  binding_.Forget();
  glViewport(0, 0, view.drawable_width, view.drawable_height);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  // Blending would mix an id with the colour beneath it and yield the id of some other object.
  glDisable(GL_BLEND);
  // Colours (and ids) reach the framebuffer exactly as computed.
  glDisable(GL_DITHER);
  glLineWidth(1.0f);
  glEnableVertexAttribArray(kPosition);
}

void ObjectPainter::Draw(Pass pass, const DrawList& list, const ViewGeometry& view, Share share,
                         const PixelRect* within) {
  bool balls_drawn = false;
  for (size_t i = 0; i < list.items.size(); ++i) {
    if (!list.InShare(i, share)) continue;
    // Relies on `bounds` having been filled in for this view; an item with empty bounds is skipped
    // here too.
    if (within != nullptr && Intersection(list.items[i].bounds, *within).Empty()) continue;
    SceneObject& object = *list.items[i].object;
    const Mat4 modelview = view.view * list.items[i].world;
    // The id is the place in the whole list plus one, whatever the share or rectangle, so id 5 is
    // items[4] and 0 stays free for pixels where nothing was drawn.
    const Color4 id_color = IdColor(static_cast<uint32_t>(i + 1));
    if (object.Kind() == ObjectKind::kGrid) {
      const auto& grid = static_cast<const LineGrid&>(object);
      UseProgram(programs_.flat, programs_.flat_slots, list, view);
      const Color4 c = pass == Pass::kIds ? id_color : grid.LineColor();
      glUniform4f(slots_->color, c.r, c.g, c.b, c.a);
      DrawGrid(grid, modelview);
      continue;
    }
    if (object.Kind() == ObjectKind::kSphere && pass == Pass::kColor) {
      // Every ball of the share in one draw, where the first one comes.
      if (!balls_drawn) DrawBalls(share, list, view);
      balls_drawn = true;
      continue;
    }
    // Spheres come this far only in the id pass, where each needs a colour of its own and cannot
    // be part of the batch.
    if (pass == Pass::kIds) {
      UseProgram(programs_.flat, programs_.flat_slots, list, view);
      glUniform4f(slots_->color, id_color.r, id_color.g, id_color.b, id_color.a);
    } else {
      UseProgram(programs_.lit, programs_.lit_slots, list, view);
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

void ObjectPainter::UseProgram(const GlProgram& program, const ProgramSlots& slots,
                               const DrawList& list, const ViewGeometry& view) {
  // Programs are told apart by address, so a run of objects of one kind costs a single switch.
  if (program_ == &program) return;
  program_ = &program;
  slots_ = &slots;
  program.Use();
  glUniformMatrix4fv(slots.projection, 1, GL_FALSE, view.projection.m.data());
  // A negative location means that the program has no such uniform, and then the light is not
  // uploaded.
  if (slots.light_eye >= 0) SetLightUniforms(slots, list.light, list.light_eye);
}

void ObjectPainter::SetMaterial(const Material& m) {
  // Sets constant attribute values rather than arrays: GL gives them to every vertex as long as
  // the arrays of these attributes are disabled.
  glVertexAttrib3f(kAmbient, m.ambient.r, m.ambient.g, m.ambient.b);
  glVertexAttrib4f(kDiffuse, m.diffuse.r, m.diffuse.g, m.diffuse.b, m.diffuse.a);
}

void ObjectPainter::DrawBox(const Box& box) {
  const Vec3& size = box.CubeSize();
  if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) return;
  glUniform3f(slots_->scale, size.x, size.y, size.z);
  binding_.DrawIndexed(box_);
}

void ObjectPainter::DrawSphereId(const Sphere& sphere) {
  const float r = sphere.Radius();
  if (r <= 0.0f) return;
  glUniform3f(slots_->scale, r, r, r);
  binding_.DrawIndexed(sphere_);
}

void ObjectPainter::DrawText(const SpaceText& text) {
  // Uniforms keep their value between draws, so without this a text would take the size of the box
  // before it.
  glUniform3f(slots_->scale, 1.0f, 1.0f, 1.0f);
  binding_.DrawIndexed(texts_.Of(text).mesh);
}

void ObjectPainter::DrawBalls(Share share, const DrawList& list, const ViewGeometry& view) {
  ball_entries_.clear();
  // Walks the whole list again, since the batch must hold every ball of the share and not just
  // those from the first visible one on.
  for (size_t i = 0; i < list.items.size(); ++i) {
    const SceneObject& object = *list.items[i].object;
    if (object.Kind() != ObjectKind::kSphere || !list.InShare(i, share)) continue;
    if (static_cast<const Sphere&>(object).Radius() <= 0.0f) continue;
    ball_entries_.push_back({&object, object.ChangeStamp(), list.items[i].world});
  }
  const GlMesh& batch = balls_.Batch(static_cast<size_t>(share), ball_entries_, list.eye);
  // Sets slots_, which the uniform calls below write through.
  UseProgram(programs_.lit, programs_.lit_slots, list, view);
  // The view alone, with scale 1: each ball's own world matrix went into the batch with its entry.
  glUniformMatrix4fv(slots_->modelview, 1, GL_FALSE, view.view.m.data());
  glUniform3f(slots_->scale, 1.0f, 1.0f, 1.0f);
  binding_.DrawIndexed(batch);
}

void ObjectPainter::DrawGrid(const LineGrid& grid, const Mat4& modelview) {
  line_vertices_.clear();
  for (const LineSegment& s : grid.Segments()) {
    line_vertices_.insert(line_vertices_.end(),
                          {s.from.x, s.from.y, s.from.z, s.to.x, s.to.y, s.to.z});
  }
  // Nothing is uploaded or drawn for a grid without segments.
  if (line_vertices_.empty()) return;
  glUniformMatrix4fv(slots_->modelview, 1, GL_FALSE, modelview.m.data());
  glUniform3f(slots_->scale, 1.0f, 1.0f, 1.0f);
  line_buffer_.Upload(line_vertices_, GL_STREAM_DRAW);
  binding_.BindPositions(line_buffer_);
  // Counts vertices of three floats: two segments make 12 floats, so 4 vertices and 2 lines.
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(line_vertices_.size() / 3));
}

}  // namespace velmoran
