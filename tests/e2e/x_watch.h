// SPDX-License-Identifier: MIT
// Watching the X server from a test: every top-level window that appears,
// when it is mapped and unmapped (the timeline), its name, class, geometry
// and picture, and sending it what a window manager or user would.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/image/image.h"

namespace velmoran {

using Seconds = std::chrono::duration<double>;
using SteadyTime = std::chrono::steady_clock::time_point;

struct WindowState {
  Window id = 0;
  std::string name;  // WM_NAME
  bool mapped = false;
};

// One change of a window's map state, as the X server reported it, with the
// window's name at the time.
struct MapChange {
  SteadyTime when;
  Window window;
  std::string name;
  bool mapped;
};

class XWatch {
 public:
  // Connects to $DISPLAY and starts watching. Throws std::runtime_error
  // when there is no display.
  XWatch();
  ~XWatch();
  XWatch(const XWatch&) = delete;
  XWatch& operator=(const XWatch&) = delete;

  // Handles X events until `done()` holds or `limit` has passed; returns
  // whether it holds. `done` is asked after every batch of events and at
  // least every 5 ms.
  bool WaitFor(const std::function<bool()>& done, Seconds limit);

  // Handles every event the server generated up to now (a round trip).
  void CatchUp();

  // The mapped window named `name`, or 0.
  Window MappedNamed(const std::string& name) const;
  const std::vector<MapChange>& Timeline() const { return timeline_; }

  // The screen's root window: Grab(Root()) is the whole screen.
  Window Root() const { return DefaultRootWindow(display_); }
  // The window's size and its position on the screen.
  struct Geometry {
    int x, y, width, height;
  };
  Geometry GeometryOf(Window window) const;
  // Whether a window manager runs (it announces itself on the root window).
  bool HasWindowManager() const;
  int ScreenWidth() const;
  int ScreenHeight() const;
  // The two strings of WM_CLASS (instance, class), or empty ones.
  std::pair<std::string, std::string> ClassOf(Window window) const;
  // The sizes of the pictures in the window's _NET_WM_ICON, as "WxH".
  std::vector<std::string> IconSizes(Window window) const;
  // The names of the atoms in the window's _NET_WM_STATE.
  std::vector<std::string> WmState(Window window) const;
  // What the window shows now, as RGB.
  Image Grab(Window window) const;
  // The close request of a window manager (WM_DELETE_WINDOW).
  void SendClose(Window window) const;

 private:
  void Handle(const XEvent& event);
  void Track(Window window);
  void SetMapped(Window window, bool mapped);
  std::string NameOf(Window window) const;
  // The 32-bit items of the window's property `name` of `type`, at most
  // `most` of them; none when it has no such property.
  std::vector<unsigned long> LongProperty(Window window, const char* name, Atom type,
                                          long most) const;

  Display* display_;
  Atom net_wm_name_ = 0;
  std::map<Window, WindowState> windows_;
  std::vector<MapChange> timeline_;
};

}  // namespace velmoran
