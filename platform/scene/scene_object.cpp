// SPDX-License-Identifier: MIT
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace velmoran {

namespace {

// Degrees to radians as the single-precision constant the turn is defined by.
constexpr float kDegreesToRadians = 0.017453292f;

// Rotates `v` about the unit axis `u` by `radians`, clockwise as seen from the
// tip of `u` looking back (for u = +Y: x' = x cos - z sin, z' = x sin + z cos).
Vec3 RotateClockwise(const Vec3& v, const Vec3& u, float radians) {
  // Rodrigues' formula with the cross term subtracted, which makes the turn clockwise. For u = +Y,
  // v = +Z and 90 degrees, u x v is +X, so the result is -X.
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  const Vec3 u_cross_v = Cross(u, v);
  return v * c - u_cross_v * s + u * (Dot(u, v) * (1.0f - c));
}

// The next change stamp of any object.
std::atomic<uint64_t> g_next_stamp{1};

// Relaxed order is enough: the stamps only have to be distinct, and fetch_add guarantees that;
// they do not order any other memory between threads.
uint64_t NewStamp() {
  return g_next_stamp.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

SceneObject::SceneObject(ObjectKind kind) : kind_(kind), stamp_(NewStamp()) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetName(const std::string& name) {
  if (parent_ != nullptr) {
    // Giving an object the name it already has finds the object itself and passes. The check
    // precedes the assignment, so a refused name leaves name, stamp and revision as they were.
    const SceneObject* other = parent_->FindChild(name);
    if (other != nullptr && other != this) {
      throw std::invalid_argument("A component named " + name + " already exists");
    }
  }
  name_ = name;
  Touch();
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  // Unnamed children skip the check, so an owner can hold several of them. On a clash the owner is
  // unchanged, but `child` was passed by value and is destroyed as the exception leaves.
  if (!child->name_.empty() && FindChild(child->name_) != nullptr) {
    throw std::invalid_argument("A component named " + child->name_ + " already exists");
  }
  child->parent_ = this;
  // The stamp is renewed directly because child->Touch() would also bump the root's revision, and
  // the Touch below already does that once for the whole adoption.
  child->stamp_ = NewStamp();
  children_.push_back(std::move(child));
  Touch();
}

void SceneObject::DestroyChild(SceneObject* child) {
  auto it =
      std::find_if(children_.begin(), children_.end(),
                   [child](const std::unique_ptr<SceneObject>& c) { return c.get() == child; });
  if (it == children_.end()) throw std::logic_error("DestroyChild: not a child");
  // Erasing the owning pointer runs the destructors of the whole subtree, so `child` dangles from
  // here on. The remaining children keep their drawing order.
  children_.erase(it);
  Touch();
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

void SceneObject::SetPosition(const Vec3& p) {
  position_ = p;
  Touch();
}

void SceneObject::SetX(float x) {
  position_.x = x;
  Touch();
}

void SceneObject::SetY(float y) {
  position_.y = y;
  Touch();
}

void SceneObject::SetZ(float z) {
  position_.z = z;
  Touch();
}

// Both vectors are stored as given. Turn uses Up as its rotation axis and needs it to have unit
// length.
void SceneObject::SetOrientation(const Vec3& direction, const Vec3& up) {
  direction_ = direction;
  up_ = up;
  Touch();
}

void SceneObject::Turn(float degrees) {
  const float radians = degrees * kDegreesToRadians;
  const Vec3 axis = up_;
  direction_ = Normalized(RotateClockwise(direction_, axis, radians));
  // Turning Up about itself leaves it in place; this step only renormalises it, so that rounding
  // does not build up over many turns.
  up_ = Normalized(RotateClockwise(up_, axis, radians));
  Touch();
}

void SceneObject::SetVisible(bool visible) {
  visible_ = visible;
  Touch();
}

void SceneObject::SetAmbient(const Color4& c) {
  material_.ambient = c;
  Touch();
}

void SceneObject::SetDiffuse(const Color4& c) {
  material_.diffuse = c;
  Touch();
}

const SceneObject* SceneObject::Root() const {
  const SceneObject* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  return o;
}

// An object without a parent is its own root and counts for itself; once adopted, it reports the
// count of its new root.
uint64_t SceneObject::TreeRevision() const {
  return Root()->revision_;
}

// Setters call this without comparing values, so storing an equal value also counts as a change.
// The cost is a walk up to the root.
void SceneObject::Touch() {
  stamp_ = NewStamp();
  ++Root()->revision_;
}

}  // namespace velmoran
