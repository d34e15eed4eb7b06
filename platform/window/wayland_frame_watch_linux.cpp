// SPDX-License-Identifier: MIT
// Frame callbacks on the window's own Wayland surface. They go to an event
// queue of this watch's own (wayland_connection.h), read without waiting
// before each present, and when the watch is asked once a callback has
// waited out its patience.
#include <wayland-client.h>

#include <chrono>

#include "platform/runtime/sdl_event_source.h"
#include "platform/window/wayland_connection.h"
#include "platform/window/wayland_frame_watch.h"

namespace velmoran {
namespace {

using Clock = std::chrono::steady_clock;

// How many refresh periods a frame callback may take before the window
// counts as not shown. A compositor under load may be a frame or two late;
// a window it does not show costs these few frames once.
constexpr double kPatiencePeriods = 5.0;

class WaylandFrameWatch final : public ShownWatch {
 public:
  WaylandFrameWatch(SDL_Window* window, wl_display* display, wl_surface* surface)
      : window_(window),
        window_id_(SDL_GetWindowID(window)),
        display_(display),
        queue_(wl_display_create_queue(display)),
        surface_(static_cast<wl_surface*>(wl_proxy_create_wrapper(surface))),
        patience_(std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(kPatiencePeriods * RefreshPeriodOf(window)))) {
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(surface_), queue_);
    SDL_AddEventWatch(&WaylandFrameWatch::OnEvent, this);
  }

  ~WaylandFrameWatch() override {
    SDL_DelEventWatch(&WaylandFrameWatch::OnEvent, this);
    Forget();
    wl_proxy_wrapper_destroy(surface_);
    wl_event_queue_destroy(queue_);
  }

  WaylandFrameWatch(const WaylandFrameWatch&) = delete;
  WaylandFrameWatch& operator=(const WaylandFrameWatch&) = delete;

  bool Shown() override {
    if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) {
      return false;
    }
    // Within its patience an outstanding callback leaves the window shown
    // whether its answer came or not: the queue is read, a system call, only
    // once the patience is over, and before each present.
    if (callback_ == nullptr || Clock::now() - requested_ <= patience_) return true;
    DispatchArrived(display_, queue_);
    return callback_ == nullptr;
  }

  void BeforePresent() override {
    if (callback_ != nullptr) DispatchArrived(display_, queue_);
    // One callback at a time: while one waits, its age is what counts.
    if (callback_ != nullptr) return;
    callback_ = wl_surface_frame(surface_);
    wl_callback_add_listener(callback_, &kListener, this);
    requested_ = Clock::now();
  }

 private:
  static void OnDone(void* data, wl_callback* /*callback*/, std::uint32_t /*time*/) {
    static_cast<WaylandFrameWatch*>(data)->Forget();
  }
  static constexpr wl_callback_listener kListener{&WaylandFrameWatch::OnDone};

  // An expose or input in the window: it is on the screen, whatever became
  // of the last callback. The next present asks again.
  static int OnEvent(void* data, SDL_Event* event) {
    auto* self = static_cast<WaylandFrameWatch*>(data);
    if (self->ShowsTheWindow(*event)) self->Forget();
    return 1;
  }

  bool ShowsTheWindow(const SDL_Event& event) const {
    switch (event.type) {
      case SDL_WINDOWEVENT:
        return event.window.windowID == window_id_ &&
               (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN ||
                event.window.event == SDL_WINDOWEVENT_RESTORED);
      case SDL_MOUSEMOTION:
        return event.motion.windowID == window_id_;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return event.button.windowID == window_id_;
      case SDL_MOUSEWHEEL:
        return event.wheel.windowID == window_id_;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        return event.key.windowID == window_id_;
      default:
        return false;
    }
  }

  // Stops waiting for the outstanding callback; an answer that still comes
  // for it is dropped by the client library.
  void Forget() {
    if (callback_ == nullptr) return;
    wl_callback_destroy(callback_);
    callback_ = nullptr;
  }

  SDL_Window* window_;
  std::uint32_t window_id_;
  wl_display* display_;
  wl_event_queue* queue_;
  wl_surface* surface_;  // a wrapper of the window's surface on queue_
  Clock::duration patience_;
  wl_callback* callback_ = nullptr;
  Clock::time_point requested_;
};

}  // namespace

std::unique_ptr<ShownWatch> MakeWaylandFrameWatch(SDL_Window* window) {
  WaylandWindow wayland;
  if (!FindWaylandWindow(window, &wayland)) return nullptr;
  return std::make_unique<WaylandFrameWatch>(window, wayland.display, wayland.surface);
}

}  // namespace velmoran
