// SPDX-License-Identifier: MIT
// Frames on X11 from a software renderer, shown rectangle by rectangle from
// a shared-memory image of our own: the changed rectangles are read back
// from the back buffer into the image and put to the window. Nothing waits
// for the server when a frame is shown, only before the image is written
// again, and by the next frame the server has long finished. Mesa's copy of
// a rectangle instead waits for a round trip to the server after each one,
// which on a software renderer costs more than drawing an idle frame. The
// puts go on SDL's own connection, in order with everything else asked of
// the server there: whoever asks it for the window's pixels after a present
// gets the frame presented. The back buffer is never swapped, so it always
// holds the frame shown last.
#include <epoxy/glx.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
// After epoxy's GLX header, which brings Xlib.
#include <X11/Xlib-xcb.h>

#include <cstdlib>
#include <memory>

#include "platform/window/frame_readback.h"
#include "platform/window/linux_presenters.h"

namespace velmoran {
namespace {

// The window's pixels as the image holds them: 32 bits, B, G, R, X in
// memory order, which FrameReadback writes.
constexpr uint8_t kWindowDepth = 24;
constexpr uint8_t kBitsPerPixel = 32;

// A reply of xcb, freed with free() as xcb asks.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T>
Reply<T> Take(T* reply) {
  return Reply<T>(reply, &std::free);
}

// The frame's pixels in memory the X server maps too.
class SharedImage {
 public:
  SharedImage(xcb_connection_t* connection, int width, int height)
      : connection_(connection), width_(width), height_(height) {
    bytes_ = static_cast<size_t>(width) * height * 4;
    const int fd = memfd_create("velmoran-frame", MFD_CLOEXEC);
    if (fd < 0) return;
    void* pixels = MAP_FAILED;
    if (ftruncate(fd, static_cast<off_t>(bytes_)) == 0) {
      pixels = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    }
    if (pixels == MAP_FAILED) {
      close(fd);
      return;
    }
    pixels_ = static_cast<uint8_t*>(pixels);
    segment_ = xcb_generate_id(connection_);
    // The server takes the descriptor over; it is closed here once sent.
    xcb_generic_error_t* error =
        xcb_request_check(connection_, xcb_shm_attach_fd_checked(connection_, segment_, fd, 1));
    if (error != nullptr) {
      std::free(error);
      segment_ = 0;
    }
  }
  ~SharedImage() {
    if (segment_ != 0) xcb_shm_detach(connection_, segment_);
    if (pixels_ != nullptr) munmap(pixels_, bytes_);
  }
  SharedImage(const SharedImage&) = delete;
  SharedImage& operator=(const SharedImage&) = delete;

  bool Usable() const { return segment_ != 0; }
  bool Fits(int width, int height) const { return width == width_ && height == height_; }
  uint8_t* Pixels() const { return pixels_; }
  xcb_shm_seg_t Segment() const { return segment_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Stride() const { return width_ * 4; }

 private:
  xcb_connection_t* connection_;
  int width_, height_;
  size_t bytes_ = 0;
  uint8_t* pixels_ = nullptr;
  xcb_shm_seg_t segment_ = 0;
};

class X11ShmPresenter final : public FramePresenter {
 public:
  X11ShmPresenter(SDL_Window* window, Display* display, xcb_window_t target,
                  std::unique_ptr<FramePresenter> fallback)
      : window_(window),
        display_(display),
        connection_(XGetXCBConnection(display)),
        target_(target),
        fallback_(std::move(fallback)) {
    gc_ = xcb_generate_id(connection_);
    const uint32_t no_exposures = 0;
    xcb_create_gc(connection_, gc_, target_, XCB_GC_GRAPHICS_EXPOSURES, &no_exposures);
  }
  ~X11ShmPresenter() override {
    image_.reset();
    xcb_free_gc(connection_, gc_);
    xcb_flush(connection_);
  }
  X11ShmPresenter(const X11ShmPresenter&) = delete;
  X11ShmPresenter& operator=(const X11ShmPresenter&) = delete;

  int BufferAge() override {
    if (falling_back_) return fallback_->BufferAge();
    return presented_ ? 1 : 0;
  }

  void Present(bool whole, const std::vector<PixelRect>& rects) override {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    if (falling_back_ || !Fit(width, height)) {
      falling_back_ = true;
      fallback_->Present(whole, rects);
      return;
    }
    AwaitServer();
    if (whole) whole_.assign(1, {0, 0, width, height});
    const std::vector<PixelRect>& shown = whole ? whole_ : rects;
    for (const PixelRect& r : shown) {
      readback_.Read(r, height, image_->Pixels(), image_->Stride());
    }
    for (size_t i = 0; i < shown.size(); ++i) Put(shown[i], height, i + 1 == shown.size());
    xcb_flush(connection_);
    presented_ = true;
  }

 private:
  // An image of the drawable's size; false when none can be had.
  bool Fit(int width, int height) {
    if (image_ != nullptr && image_->Fits(width, height)) return true;
    AwaitServer();
    image_.reset();
    auto image = std::make_unique<SharedImage>(connection_, width, height);
    if (!image->Usable()) return false;
    image_ = std::move(image);
    return true;
  }

  // Puts `r` (rows from the bottom of a frame `height` rows high) of the
  // image to the window. The last put of a frame asks for a note when it is
  // done: that note, read by SDL's next look at its events like any other,
  // tells Xlib that the server has come that far.
  void Put(const PixelRect& r, int height, bool last) {
    if (r.Empty()) return;
    const auto top = static_cast<int16_t>(height - r.y1);
    const xcb_void_cookie_t cookie = xcb_shm_put_image(
        connection_, target_, gc_, static_cast<uint16_t>(image_->Width()),
        static_cast<uint16_t>(image_->Height()), static_cast<uint16_t>(r.x0),
        static_cast<uint16_t>(top), static_cast<uint16_t>(r.Width()),
        static_cast<uint16_t>(r.Height()), static_cast<int16_t>(r.x0), top, kWindowDepth,
        XCB_IMAGE_FORMAT_Z_PIXMAP, last ? 1 : 0, image_->Segment(), 0);
    if (last) {
      awaited_ = cookie.sequence;
      awaiting_ = true;
    }
  }

  // Returns once the server has read the image for the last frame: at once
  // where the connection has heard from beyond that put (as it has by the
  // next frame), else after a round trip.
  void AwaitServer() {
    if (!awaiting_) return;
    awaiting_ = false;
    // Sequence numbers as xcb counts them, which wrap at 32 bits.
    const auto heard = static_cast<uint32_t>(LastKnownRequestProcessed(display_));
    if (static_cast<int32_t>(heard - awaited_) < 0) XSync(display_, False);
  }

  SDL_Window* window_;
  Display* display_;
  xcb_connection_t* connection_;  // the display's, shared with SDL and Mesa
  xcb_window_t target_;
  // Mesa's own copy of rectangles, for when no image can be had.
  std::unique_ptr<FramePresenter> fallback_;
  bool falling_back_ = false;
  xcb_gcontext_t gc_ = 0;
  std::unique_ptr<SharedImage> image_;
  FrameReadback readback_;
  std::vector<PixelRect> whole_;  // the rectangle of a whole frame
  uint32_t awaited_ = 0;          // the sequence number of the last put
  bool awaiting_ = false;
  bool presented_ = false;
};

// Whether the current GLX context draws in software (Mesa's llvmpipe or
// softpipe), as GLX_MESA_query_renderer says; a driver without it is taken
// for a GPU.
bool RendererIsSoftware(Display* display) {
  if (!epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_query_renderer")) {
    return false;
  }
  unsigned accelerated = 1;
  return glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_ACCELERATED_MESA, &accelerated) &&
         accelerated == 0;
}

// Whether the server shares images by file descriptor (MIT-SHM 1.2).
bool SharesByDescriptor(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
  if (shm == nullptr || !shm->present) return false;
  const auto version =
      Take(xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr));
  return version != nullptr && (version->major_version > 1 ||
                                (version->major_version == 1 && version->minor_version >= 2));
}

// Whether `window` takes the image's pixels as they are: depth 24 in 32-bit
// pixels, least significant byte first, red, green and blue in the bytes
// FrameReadback writes them to: the bytes Mesa's own copy would put there.
// GLX visuals may be true or direct colour; either way the window then holds
// the same pixel values as with Mesa's copy.
bool TakesBgrxPixels(xcb_connection_t* connection, xcb_window_t window) {
  const auto attributes = Take(xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, window), nullptr));
  const auto geometry =
      Take(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
  if (attributes == nullptr || geometry == nullptr || geometry->depth != kWindowDepth) return false;
  const xcb_setup_t* setup = xcb_get_setup(connection);
  if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
  bool format_fits = false;
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem > 0; xcb_format_next(&f)) {
    if (f.data->depth == kWindowDepth) format_fits = f.data->bits_per_pixel == kBitsPerPixel;
  }
  if (!format_fits) return false;
  for (auto s = xcb_setup_roots_iterator(setup); s.rem > 0; xcb_screen_next(&s)) {
    for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem > 0; xcb_depth_next(&d)) {
      for (auto v = xcb_depth_visuals_iterator(d.data); v.rem > 0; xcb_visualtype_next(&v)) {
        if (v.data->visual_id != attributes->visual) continue;
        return v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 &&
               v.data->blue_mask == 0xff;
      }
    }
  }
  return false;
}

}  // namespace

std::unique_ptr<FramePresenter> MakeX11ShmPresenter(SDL_Window* window,
                                                    std::unique_ptr<FramePresenter> fallback) {
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable drawable = glXGetCurrentDrawable();
  if (fallback == nullptr || display == nullptr || drawable == 0 || !RendererIsSoftware(display)) {
    return fallback;
  }
  xcb_connection_t* connection = XGetXCBConnection(display);
  const auto target = static_cast<xcb_window_t>(drawable);
  if (!SharesByDescriptor(connection) || !TakesBgrxPixels(connection, target)) return fallback;
  return std::make_unique<X11ShmPresenter>(window, display, target, std::move(fallback));
}

}  // namespace velmoran
