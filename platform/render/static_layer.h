// SPDX-License-Identifier: MIT
// The picture of the objects that stay put, kept with its depth in an
// off-screen framebuffer: a frame copies it into the rectangles it draws
// again instead of drawing those objects. Made with the depth format of the
// framebuffer it is copied into (a copy of depth needs the same format on
// both sides); given up for good where the driver cannot copy it.
#pragma once

#include <functional>
#include <memory>

#include "platform/render/gl_api.h"
#include "platform/render/offscreen_target.h"
#include "platform/window/pixel_rect.h"

namespace velmoran {

class StaticLayer {
 public:
  // Usable where the context has framebuffer objects.
  StaticLayer();

  // Notes whether the static objects changed in this frame, which makes the
  // picture stale; returns whether they changed in the previous frame too:
  // while they change frame after frame, the picture waits.
  bool NoteChange(bool stale);
  // False without framebuffer objects, or once copying the picture failed.
  bool Usable() const { return usable_; }
  // Makes the picture current for the bound draw framebuffer: when it is
  // stale or of another depth format, binds the picture (of `width` x
  // `height`), calls `paint` to clear it and draw the static objects there,
  // and binds the framebuffers bound before again, even when `paint` throws.
  // REQUIRES: Usable(); the scissor test off.
  void Refresh(int width, int height, const std::function<void()>& paint);
  // Copies the picture's colour in `rect`, and its depth when `with_depth`,
  // into the draw framebuffer bound at the last Refresh. Returns false when
  // the driver refused: the picture is then given up for good. Throws
  // std::bad_alloc when the driver has no memory for the copy.
  bool CopyInto(const PixelRect& rect, bool with_depth);
  // How many times the picture has been drawn.
  int Drawn() const { return drawn_; }

 private:
  std::unique_ptr<OffscreenTarget> target_;
  bool usable_ = false;
  // Whether the picture shows the static objects as they are now.
  bool valid_ = false;
  // Whether the picture went stale in the previous frame.
  bool stale_before_ = false;
  int drawn_ = 0;
  // The framebuffers bound when the frame began.
  GLint draw_framebuffer_ = 0;
  GLint read_framebuffer_ = 0;
};

}  // namespace velmoran
