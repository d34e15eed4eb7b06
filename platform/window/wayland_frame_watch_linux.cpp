// SPDX-License-Identifier: MIT
// Frame callbacks on the window's own Wayland surface. They go to an event
// queue of this watch's own, which SDL's reads of the connection fill; the
// watch dispatches it before each present and when asked once a callback
// has waited out its patience, and then reads the connection itself.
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
constexpr int kPatiencePeriods = 5;

class WaylandFrameWatch final : public ShownWatch {
 public:
  WaylandFrameWatch(SDL_Window* window, wl_display* display, wl_surface* surface)
      : window_(window),
        window_id_(SDL_GetWindowID(window)),
        display_(display),
        queue_(wl_display_create_queue(display)),
        surface_(static_cast<wl_surface*>(wl_proxy_create_wrapper(surface))),
        period_(std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(RefreshPeriodOf(window)))),
        patience_(period_ * kPatiencePeriods) {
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
    const Clock::time_point now = Clock::now();
    if (callback_ == nullptr || now - requested_ <= patience_) return true;
    TakeAnswers();
    // Not answered in time: the watch reads the connection itself, in case
    // nothing else did since the answer came (a system call, so at most
    // once per refresh period while the window stays hidden).
    if (callback_ != nullptr && now >= next_read_) {
      DispatchArrived(display_, queue_);
      next_read_ = now + period_;
    }
    return callback_ == nullptr;
  }

  void BeforePresent() override {
    TakeAnswers();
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

  // Dispatches the answers that SDL's pumps and waits have read off the
  // connection into this watch's queue (reading the socket reads every
  // queue's events): no system call.
  void TakeAnswers() {
    if (callback_ != nullptr) wl_display_dispatch_queue_pending(display_, queue_);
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
  Clock::duration period_;
  Clock::duration patience_;
  wl_callback* callback_ = nullptr;
  Clock::time_point requested_;
  Clock::time_point next_read_;  // the earliest the watch reads the connection again
};

}  // namespace

std::unique_ptr<ShownWatch> MakeWaylandFrameWatch(SDL_Window* window) {
  WaylandWindow wayland;
  if (!FindWaylandWindow(window, &wayland)) return nullptr;
  return std::make_unique<WaylandFrameWatch>(window, wayland.display, wayland.surface);
}

}  // namespace velmoran
