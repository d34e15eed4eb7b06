// SPDX-License-Identifier: MIT
// The 3D view as the main form holds it: the GL viewer on the main window,
// with a word to the host when the form releases it, so that the window can
// show what lies under the view from then on.
#pragma once

#include <functional>
#include <memory>

#include "platform/render/gl_viewer.h"
#include "platform/scene/viewer.h"

namespace velmoran {

class HostedViewer final : public Viewer {
 public:
  // `on_released` runs once, after the GL viewer and its context are gone.
  HostedViewer(std::unique_ptr<GlViewer> viewer, std::function<void()> on_released);
  ~HostedViewer() override;
  HostedViewer(const HostedViewer&) = delete;
  HostedViewer& operator=(const HostedViewer&) = delete;

  SceneObject* GetPickedObject(int x, int y) override { return viewer_->GetPickedObject(x, y); }
  Vec3 PixelRayToWorld(int x, int y) override { return viewer_->PixelRayToWorld(x, y); }

 private:
  std::unique_ptr<GlViewer> viewer_;
  std::function<void()> on_released_;
};

}  // namespace velmoran
