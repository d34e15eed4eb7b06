// SPDX-License-Identifier: MIT
// The X watcher: top-level windows through SubstructureNotify on the root
// and StructureNotify on each window, so that a window manager reparenting
// them changes nothing.
#include "x_watch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <stdexcept>

namespace velmoran {
namespace {

// Windows come and go while they are looked at: a request about one that has
// just been destroyed fails, and the answer then simply says nothing.
int IgnoreErrors(Display*, XErrorEvent*) {
  // Returning is enough to carry on; Xlib's default handler would end the test process.
  return 0;
}

}  // namespace

// Connects to the display named by DISPLAY and starts tracking the windows already there. From
// then on the tracked state changes only while WaitFor or CatchUp handles events.
XWatch::XWatch() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) throw std::runtime_error("no X display");
  XSetErrorHandler(IgnoreErrors);
  net_wm_name_ = XInternAtom(display_, "_NET_WM_NAME", False);
  const Window root = DefaultRootWindow(display_);
  // Selected before the tree is read, so a window created in between is not missed. It may turn up
  // both in the tree and as an event, which Track tolerates.
  XSelectInput(display_, root, SubstructureNotifyMask);
  Window root_again = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display_, root, &root_again, &parent, &children, &count);
  for (unsigned i = 0; i < count; ++i) Track(children[i]);
  if (children != nullptr) XFree(children);
  // The round trip makes sure the server has acted on the selections before the caller starts a
  // game.
  XSync(display_, False);
}

XWatch::~XWatch() {
  XCloseDisplay(display_);
}

bool XWatch::WaitFor(const std::function<bool()>& done, Seconds limit) {
  const SteadyTime end = std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit);
  for (;;) {
    // Events are drained before each call of `done`, so the names and mapped states it looks up
    // are current.
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      Handle(event);
    }
    // Tested before the deadline, so even a limit of zero handles the pending events and asks
    // once.
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    // The wait is capped at 5 ms because conditions may depend on things that send no event here,
    // such as a window's pixels or the game's stderr. Requests made inside `done` can also move
    // events into Xlib's queue, where poll does not see them.
    poll(&fd, 1, 5);
  }
}

void XWatch::CatchUp() {
  // Brings the events the server has already generated into the queue; the WaitFor below then
  // handles them in a single pass.
  XSync(display_, False);
  WaitFor([] { return true; }, Seconds(0));
}

void XWatch::Handle(const XEvent& event) {
  switch (event.type) {
    case CreateNotify:
      if (event.xcreatewindow.parent == DefaultRootWindow(display_)) {
        Track(event.xcreatewindow.window);
      }
      break;
    case MapNotify:
      // One map can be reported twice, through the root and through the window itself; SetMapped
      // drops the repeat. Once a window manager has reparented the window, its own selection still
      // reports it.
      SetMapped(event.xmap.window, true);
      break;
    case UnmapNotify:
      SetMapped(event.xunmap.window, false);
      break;
    case PropertyNotify:
      // The lookup comes before operator[], which would otherwise create an entry for a window
      // that is not tracked.
      if ((event.xproperty.atom == XA_WM_NAME || event.xproperty.atom == net_wm_name_) &&
          windows_.count(event.xproperty.window) != 0) {
        windows_[event.xproperty.window].name = NameOf(event.xproperty.window);
      }
      break;
    case DestroyNotify:
      // Before the erase, because SetMapped needs the entry and its name to log the disappearance.
      SetMapped(event.xdestroywindow.window, false);
      windows_.erase(event.xdestroywindow.window);
      break;
    default:
      break;
  }
}

// A window may have been named or mapped before its events were selected:
// both are read once after selecting.
void XWatch::Track(Window window) {
  if (windows_.count(window) != 0) return;
  // The entry must exist, and its name be read, before SetMapped runs: it ignores unknown windows
  // and copies the name into the timeline.
  windows_[window].id = window;
  XSelectInput(display_, window, StructureNotifyMask | PropertyChangeMask);
  windows_[window].name = NameOf(window);
  XWindowAttributes attributes;
  // A window that is mapped under an unmapped ancestor counts as mapped too, as it would by its
  // MapNotify.
  if (XGetWindowAttributes(display_, window, &attributes) != 0 &&
      attributes.map_state != IsUnmapped) {
    SetMapped(window, true);
  }
}

void XWatch::SetMapped(Window window, bool mapped) {
  const auto it = windows_.find(window);
  // Logs changes of state alone, so the timeline alternates between mapped and unmapped for each
  // tracked window.
  if (it == windows_.end() || it->second.mapped == mapped) return;
  it->second.mapped = mapped;
  // Keeps the name the window had at this moment; a later rename leaves the record as it is.
  timeline_.push_back({std::chrono::steady_clock::now(), window, it->second.name, mapped});
}

// _NET_WM_NAME first, the name SDL's message box alone sets, then WM_NAME.
std::string XWatch::NameOf(Window window) const {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The length is in 32-bit units, so up to 4096 bytes of the name are read.
  if (XGetWindowProperty(display_, window, net_wm_name_, 0, 1024, False, AnyPropertyType, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr) {
    std::string text(reinterpret_cast<char*>(data), count);
    XFree(data);
    // An absent, empty or non-byte property falls through to WM_NAME.
    if (format == 8 && !text.empty()) return text;
  }
  char* name = nullptr;
  std::string text;
  if (XFetchName(display_, window, &name) != 0 && name != nullptr) {
    text = name;
    XFree(name);
  }
  return text;
}

// Answers from the tracked state without asking the server. With several matches the first in the
// container's order is returned; 0 is no valid window and means none.
Window XWatch::MappedNamed(const std::string& name) const {
  for (const auto& [id, state] : windows_) {
    if (state.mapped && state.name == name) return id;
  }
  return 0;
}

XWatch::Geometry XWatch::GeometryOf(Window window) const {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window, &attributes);
  int x = 0, y = 0;
  Window child = 0;
  // The attributes give a position relative to the parent, which may be a window manager's frame,
  // so the origin is translated to root coordinates.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

bool XWatch::HasWindowManager() const {
  const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // A property of another type yields a count of 0, so success alone does not prove that a window
  // was named.
  const bool found =
      XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False, XA_WINDOW,
                         &type, &format, &count, &after, &data) == Success &&
      count == 1;
  if (data != nullptr) XFree(data);
  return found;
}

int XWatch::ScreenWidth() const {
  return DisplayWidth(display_, DefaultScreen(display_));
}
int XWatch::ScreenHeight() const {
  return DisplayHeight(display_, DefaultScreen(display_));
}

std::pair<std::string, std::string> XWatch::ClassOf(Window window) const {
  XClassHint hint{nullptr, nullptr};
  std::pair<std::string, std::string> result;
  if (XGetClassHint(display_, window, &hint) != 0) {
    if (hint.res_name != nullptr) result.first = hint.res_name;
    if (hint.res_class != nullptr) result.second = hint.res_class;
    XFree(hint.res_name);
    XFree(hint.res_class);
  }
  return result;
}

// `most` limits the number of 32-bit items read. A property that is absent gives an empty list,
// the same as one without items.
std::vector<unsigned long> XWatch::LongProperty(Window window, const char* name, Atom type,
                                                long most) const {
  Atom actual_type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, most, False, type,
                         &actual_type, &format, &count, &after, &data) != Success ||
      data == nullptr) {
    return values;
  }
  // Xlib hands 32-bit items over as longs.
  const auto* items = reinterpret_cast<const unsigned long*>(data);
  values.assign(items, items + count);
  XFree(data);
  return values;
}

std::vector<std::string> XWatch::IconSizes(Window window) const {
  const std::vector<unsigned long> values =
      LongProperty(window, "_NET_WM_ICON", XA_CARDINAL, 1 << 20);
  // Each picture: width, height, then width x height ARGB values.
  std::vector<std::string> sizes;
  // Needs both size words before reading them. With 16x16 first, the next header is at 2 + 256 =
  // 258; after a 32x32 picture there, the position is 258 + 2 + 1024 = 1284.
  for (std::size_t at = 0; at + 2 <= values.size();) {
    const unsigned long w = values[at], h = values[at + 1];
    sizes.push_back(std::to_string(w) + "x" + std::to_string(h));
    at += 2 + w * h;
  }
  return sizes;
}

std::vector<std::string> XWatch::WmState(Window window) const {
  std::vector<std::string> names;
  for (const unsigned long atom : LongProperty(window, "_NET_WM_STATE", XA_ATOM, 64)) {
    char* name = XGetAtomName(display_, atom);
    if (name != nullptr) {
      names.emplace_back(name);
      XFree(name);
    }
  }
  return names;
}

namespace {

// The position of the lowest bit of `mask` and the value of a full channel.
int Shift(unsigned long mask) {
  int shift = 0;
  // For 0xff00 the answer is 8. The test against 0 keeps an empty mask from looping for ever.
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const unsigned long full = mask >> Shift(mask);
  // Scales a channel of any width to 0..255, multiplying first to keep precision: with mask
  // 0xf800, a value of 16 out of 31 becomes 16 * 255 / 31 = 131.
  return static_cast<std::uint8_t>(((pixel & mask) >> Shift(mask)) * 255 / full);
}

}  // namespace

// Copies the window's pixels row by row from the top as RGB, the layout the picture comparisons
// index.
Image XWatch::Grab(Window window) const {
  const Geometry g = GeometryOf(window);
  Image image{g.width, g.height, 3, {}};
  XImage* shot = XGetImage(display_, window, 0, 0, static_cast<unsigned>(g.width),
                           static_cast<unsigned>(g.height), AllPlanes, ZPixmap);
  // Happens when the window has gone or is not viewable; callers polling for a picture see an
  // empty one and try again.
  if (shot == nullptr) return Image{};
  image.pixels.reserve(static_cast<std::size_t>(g.width) * g.height * 3);
  for (int y = 0; y < g.height; ++y) {
    for (int x = 0; x < g.width; ++x) {
      const unsigned long pixel = XGetPixel(shot, x, y);
      image.pixels.push_back(Channel(pixel, shot->red_mask));
      image.pixels.push_back(Channel(pixel, shot->green_mask));
      image.pixels.push_back(Channel(pixel, shot->blue_mask));
    }
  }
  XDestroyImage(shot);
  return image;
}

void XWatch::SendClose(Window window) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the message goes to the client that created the window, as a window
  // manager's close request does.
  XSendEvent(display_, window, False, NoEventMask, &event);
  // Needed because a caller may next wait for the process without touching X, leaving the message
  // in the output buffer.
  XFlush(display_);
}

}  // namespace velmoran
