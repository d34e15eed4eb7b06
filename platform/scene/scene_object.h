// SPDX-License-Identifier: MIT
// The scene graph's node: a named object with a position, an orientation, a
// front material and children drawn in order. No GL here; the renderer reads
// the tree. Every change bumps the revision of the tree's root, which is how
// the viewer knows that a new frame is due, and stamps the object itself, which
// is how a renderer tells what changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/vec.h"

namespace velmoran {

enum class ObjectKind { kScene, kBox, kSphere, kCamera, kLight, kGrid, kText };

// Front-face material. Specular and emission are black and shininess 0
// throughout the game, so they are not stored.
struct Material {
  Color4 ambient{0.2f, 0.2f, 0.2f, 1.0f};
  Color4 diffuse{0.8f, 0.8f, 0.8f, 1.0f};
};

class SceneObject {
 public:
  explicit SceneObject(ObjectKind kind);
  virtual ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  ObjectKind Kind() const { return kind_; }

  const std::string& Name() const { return name_; }
  // Throws std::invalid_argument when a sibling (another child of the same
  // owner) already carries `name`.
  void SetName(const std::string& name);

  SceneObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  // Appends `child` as the last child; this object becomes its owner.
  // REQUIRES: `child` has no parent and its name (if any) is free here.
  template <typename T>
  T* AddChild(std::unique_ptr<T> child) {
    T* raw = child.get();
    Adopt(std::move(child));
    return raw;
  }
  // Destroys `child` and everything under it. REQUIRES: it is a child of this.
  void DestroyChild(SceneObject* child);
  // The child named `name`, or nullptr.
  SceneObject* FindChild(const std::string& name) const;

  const Vec3& Position() const { return position_; }
  void SetPosition(const Vec3& p);
  void SetX(float x);
  void SetY(float y);
  void SetZ(float z);

  // Local Z axis and local Y axis; local X is Up x Direction.
  const Vec3& Direction() const { return direction_; }
  const Vec3& Up() const { return up_; }
  void SetOrientation(const Vec3& direction, const Vec3& up);
  // Turns Direction and Up about the object's own Up by `degrees`, clockwise
  // as seen from the tip of Up, and renormalises both. Position is unchanged.
  void Turn(float degrees);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  const Material& FrontMaterial() const { return material_; }
  void SetAmbient(const Color4& c);
  void SetDiffuse(const Color4& c);

  // The revision of the whole tree: it grows with every change anywhere in it.
  uint64_t TreeRevision() const;
  // When this object itself last changed: a number drawn from one counter
  // shared by every object of the process, so that no two changes anywhere
  // carry the same stamp. Creating the object, adding it to an owner and
  // every change of its own renew it; adding or destroying a child renews
  // the owner's.
  uint64_t ChangeStamp() const { return stamp_; }

 protected:
  // Records a change of this object: renews its stamp and bumps the root's
  // revision.
  void Touch();

 private:
  void Adopt(std::unique_ptr<SceneObject> child);
  const SceneObject* Root() const;

  ObjectKind kind_;
  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  Vec3 position_{0.0f, 0.0f, 0.0f};
  Vec3 direction_{0.0f, 0.0f, 1.0f};
  Vec3 up_{0.0f, 1.0f, 0.0f};
  bool visible_ = true;
  Material material_;
  mutable uint64_t revision_ = 0;  // used on the root only
  uint64_t stamp_;
};

}  // namespace velmoran
