// SPDX-License-Identifier: MIT
// The compositor holds a buffer from the commit that attaches it until it
// sends wl_buffer.release, so the sink keeps a small ring of buffers. Each
// remembers the rectangles it missed while others were shown (an age of
// its own): a present copies into a free buffer what changed in this frame
// and what that buffer missed, nothing more. The releases arrive on an
// event queue of the sink's own (wayland_connection.h).
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "platform/window/frame_readback.h"
#include "platform/window/wayland_connection.h"
#include "platform/window/wayland_shm_sink.h"

namespace velmoran {
namespace {

// Two buffers serve a compositor that releases one while the next frame is
// drawn; a third covers one that holds a buffer a frame longer.
constexpr size_t kMaxBuffers = 3;
// Past this many rectangles missed, a buffer is copied whole: the list
// would cost more to copy than the frame.
constexpr size_t kMaxMissed = 16;
// How long a present waits for the compositor to release a buffer when it
// holds them all; past it the frame is left for the next present.
constexpr std::chrono::milliseconds kReleasePatience{100};

using Clock = std::chrono::steady_clock;

// Whether one of `rects` holds all of `rect`.
bool Covered(const PixelRect& rect, const std::vector<PixelRect>& rects) {
  return std::any_of(rects.begin(), rects.end(),
                     [&](const PixelRect& r) { return Intersection(r, rect) == rect; });
}

// A shared-memory buffer of XRGB8888 pixels, top row first, and what it
// lacks of the frame.
struct ShmBuffer {
  ShmBuffer(const ShmBuffer&) = delete;
  ShmBuffer& operator=(const ShmBuffer&) = delete;
  // `frame`: the frame's pixels, which the buffer holds.
  ShmBuffer(wl_buffer* buffer, uint8_t* pixels, const PixelRect& frame)
      : buffer(buffer), pixels(pixels), width(frame.Width()), height(frame.Height()) {
    wl_buffer_add_listener(buffer, &kListener, this);
  }
  ~ShmBuffer() {
    wl_buffer_destroy(buffer);
    munmap(pixels, Bytes());
  }

  int Stride() const { return width * 4; }
  size_t Bytes() const { return static_cast<size_t>(Stride()) * static_cast<size_t>(height); }
  // Adds `rect` to what the buffer lacks.
  void Miss(const PixelRect& rect) {
    if (missed_whole || rect.Empty() || Covered(rect, missed)) return;
    if (missed.size() == kMaxMissed) {
      missed_whole = true;
      missed.clear();
      return;
    }
    missed.push_back(rect);
  }

  static void OnRelease(void* data, wl_buffer* /*buffer*/) {
    static_cast<ShmBuffer*>(data)->busy = false;
  }
  static constexpr wl_buffer_listener kListener{&ShmBuffer::OnRelease};

  wl_buffer* buffer;
  uint8_t* pixels;
  int width, height;
  bool busy = false;  // attached, not released yet
  // A new buffer holds nothing of the frame.
  bool missed_whole = true;
  std::vector<PixelRect> missed;
};

class WaylandShmSink final : public KeptFrameSink {
 public:
  WaylandShmSink(wl_display* display, wl_surface* surface, wl_event_queue* queue, wl_shm* shm)
      : display_(display), surface_(surface), queue_(queue), shm_(shm) {}

  ~WaylandShmSink() override {
    buffers_.clear();
    wl_shm_destroy(shm_);
    wl_event_queue_destroy(queue_);
  }

  WaylandShmSink(const WaylandShmSink&) = delete;
  WaylandShmSink& operator=(const WaylandShmSink&) = delete;

  void Show(int width, int height, bool whole, const std::vector<PixelRect>& rects) override {
    ShmBuffer* target = FreeBuffer(width, height);
    const PixelRect frame{0, 0, width, height};
    for (const std::unique_ptr<ShmBuffer>& other : buffers_) {
      if (other.get() == target) continue;
      if (whole) other->missed_whole = true;
      for (const PixelRect& r : rects) other->Miss(Intersection(r, frame));
    }
    if (target == nullptr) {
      // The next commit brings this frame's pixels too.
      lost_frame_ = true;
      return;
    }
    if (whole || target->missed_whole) {
      Copy(frame, *target);
    } else {
      // What it missed is mostly where this frame changed again (the
      // symbols turn in one place): that is copied once.
      for (const PixelRect& r : target->missed) {
        if (!Covered(r, rects)) Copy(r, *target);
      }
      for (const PixelRect& r : rects) Copy(Intersection(r, frame), *target);
    }
    target->missed_whole = false;
    target->missed.clear();
    Commit(*target, whole || lost_frame_ ? std::vector<PixelRect>{frame} : rects);
    lost_frame_ = false;
  }

 private:
  // Copies `rect` of the frame into `buffer`.
  void Copy(const PixelRect& rect, ShmBuffer& buffer) {
    readback_.Read(rect, buffer.height, buffer.pixels, buffer.Stride());
  }

  // A buffer of the size that the compositor does not hold, made when none
  // is free, up to kMaxBuffers; buffers of another size go as soon as they
  // are free. Null when the compositor keeps them all for longer than
  // kReleasePatience (the game must not stall on it), when the connection
  // broke, or when no memory is to be had.
  ShmBuffer* FreeBuffer(int width, int height) {
    const Clock::time_point give_up = Clock::now() + kReleasePatience;
    for (;;) {
      DispatchArrived(display_, queue_);
      buffers_.erase(std::remove_if(buffers_.begin(), buffers_.end(),
                                    [&](const std::unique_ptr<ShmBuffer>& b) {
                                      return !b->busy && (b->width != width || b->height != height);
                                    }),
                     buffers_.end());
      for (const std::unique_ptr<ShmBuffer>& b : buffers_) {
        if (!b->busy) return b.get();
      }
      if (buffers_.size() < kMaxBuffers) return MakeBuffer(width, height);
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(give_up - Clock::now()).count();
      if (left <= 0) return nullptr;
      pollfd readable{wl_display_get_fd(display_), POLLIN, 0};
      if (poll(&readable, 1, static_cast<int>(left)) < 0) return nullptr;
    }
  }

  // Null when the memory cannot be had.
  ShmBuffer* MakeBuffer(int width, int height) {
    const int stride = width * 4;
    const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(height);
    const int fd = memfd_create("velmoran-frame", MFD_CLOEXEC);
    if (fd < 0) return nullptr;
    void* pixels = MAP_FAILED;
    if (ftruncate(fd, static_cast<off_t>(bytes)) == 0) {
      pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    }
    if (pixels == MAP_FAILED) {
      close(fd);
      return nullptr;
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm_, fd, static_cast<int32_t>(bytes));
    wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    buffers_.push_back(std::make_unique<ShmBuffer>(buffer, static_cast<uint8_t*>(pixels),
                                                   PixelRect{0, 0, width, height}));
    return buffers_.back().get();
  }

  // Attaches `buffer` with `damage` (rows from the bottom) and commits.
  void Commit(ShmBuffer& buffer, const std::vector<PixelRect>& damage) {
    wl_surface_attach(surface_, buffer.buffer, 0, 0);
    for (const PixelRect& r : damage) {
      wl_surface_damage_buffer(surface_, r.x0, buffer.height - r.y1, r.Width(), r.Height());
    }
    wl_surface_commit(surface_);
    buffer.busy = true;
    wl_display_flush(display_);
  }

  wl_display* display_;
  wl_surface* surface_;  // SDL's, of the window
  wl_event_queue* queue_;
  wl_shm* shm_;  // on queue_, and so are its buffers
  std::vector<std::unique_ptr<ShmBuffer>> buffers_;
  FrameReadback readback_;
  bool lost_frame_ = false;  // a frame found no buffer: the next damages all
};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t /*version*/) {
  if (std::strcmp(interface, wl_shm_interface.name) == 0) {
    *static_cast<wl_shm**>(data) =
        static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  }
}
void OnGlobalRemove(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}
constexpr wl_registry_listener kRegistryListener{&OnGlobal, &OnGlobalRemove};

// The compositor's wl_shm, bound on `queue`, or null.
wl_shm* BindShm(wl_display* display, wl_event_queue* queue) {
  auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
  wl_registry* registry = wl_display_get_registry(wrapper);
  wl_proxy_wrapper_destroy(wrapper);
  wl_shm* shm = nullptr;
  wl_registry_add_listener(registry, &kRegistryListener, &shm);
  const bool answered = wl_display_roundtrip_queue(display, queue) >= 0;
  wl_registry_destroy(registry);
  if (!answered && shm != nullptr) {
    wl_shm_destroy(shm);
    return nullptr;
  }
  return shm;
}

}  // namespace

std::unique_ptr<KeptFrameSink> MakeWaylandShmSink(SDL_Window* window) {
  WaylandWindow wayland;
  if (!FindWaylandWindow(window, &wayland)) return nullptr;
  wl_display* display = wayland.display;
  wl_surface* surface = wayland.surface;
  // Damage in buffer pixels came with version 4 of the surface.
  if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(surface)) <
      WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION) {
    return nullptr;
  }
  wl_event_queue* queue = wl_display_create_queue(display);
  wl_shm* shm = BindShm(display, queue);
  if (shm == nullptr) {
    wl_event_queue_destroy(queue);
    return nullptr;
  }
  return std::make_unique<WaylandShmSink>(display, surface, queue, shm);
}

}  // namespace velmoran
