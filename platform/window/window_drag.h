// SPDX-License-Identifier: MIT
// Moving a window that has no frame to grab: a drag with the left button from
// a point that the owner calls a drag point moves the window with the
// pointer; a click there that is released before the pointer travels is a
// plain click and moves nothing. Every press also reaches the program as
// usual, except where the window system takes the press for its own move.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "platform/window/drag_gesture.h"
#include "platform/window/release_places.h"

namespace velmoran {

// Who moves the window for a drag from a drag point, by SDL's video driver.
enum class WindowMove {
  // The window system's own move, handed the press through SDL's hit test:
  // on Wayland a move may only start on a press (the compositor checks its
  // serial and ends the move at the release it sees itself), and Windows'
  // move loop reads the press and its release from one input queue.
  kSystemAtPress,
  // The program's own, once the pointer has travelled past the drag
  // threshold with the button held (X11). An X window manager asked to move
  // the window grabs the pointer only once it has read the request; a release
  // in between never reaches it, and the window then follows the pointer
  // with no button held. The program holds the pointer from the press to the
  // release, so it sees that release, and it checks the real button state at
  // every step as well.
  kProgramAfterThreshold,
};

WindowMove WindowMoveFor(const char* video_driver);

class WindowDrag {
 public:
  // From now on a left-button drag from (x, y), in the window's logical
  // pixels from its top-left corner, moves `window` when `is_drag_point`
  // says so. It may be asked inside SDL's event processing, so it must not
  // pump events; a press it throws for is an ordinary one. Where the video
  // driver cannot move the window, nothing changes: the window manager's own
  // modifier-drag still moves it. REQUIRES: `window` outlives this object and
  // SDL video has started.
  WindowDrag(SDL_Window* window, std::function<bool(int x, int y)> is_drag_point);
  // Takes the drag points away again.
  ~WindowDrag();
  WindowDrag(const WindowDrag&) = delete;
  WindowDrag& operator=(const WindowDrag&) = delete;

  // Every SDL event of the program, in order: the window's left-button press
  // on a drag point, the pointer's motion and the release drive the
  // program's own move. A drag is over once the button is up, however its
  // release went astray: the window minimized or hidden meanwhile, or a
  // later left press shows it (the release went to a grab elsewhere); then
  // no later click moves the window. Other buttons pressed and released on the
  // way neither stop nor shorten a drag. Changes nothing where the move is
  // the system's.
  void Handle(const SDL_Event& event);

 private:
  static SDL_HitTestResult HitTest(SDL_Window* window, const SDL_Point* point, void* data);
  // SDL's event watch: notes where the window system says the left button
  // came up, and that it went down, as SDL adds those events.
  static int WatchLeftButton(void* data, SDL_Event* event);
  // Adds a press of the left button at `in_window` to SDL's events.
  void PassOnPress(ScreenPoint in_window) const;
  // Whether (x, y) is a drag point; false where the owner throws, since
  // nothing may unwind through SDL's C code.
  bool IsDragPoint(int x, int y) const;
  void OnPress(const SDL_MouseButtonEvent& press);
  void OnRelease(const SDL_MouseButtonEvent& release);
  void OnWindowEvent(const SDL_WindowEvent& change);
  // Moves the window where the gesture puts it for the pointer as it is now.
  void FollowPointer();
  // Puts the window's top-left corner at `place`, when there is one.
  void MoveTo(std::optional<ScreenPoint> place);

  SDL_Window* window_;
  std::function<bool(int x, int y)> is_drag_point_;
  WindowMove move_;
  DragGesture gesture_;
  // Where the window system said the left button came up on the screen,
  // for each release SDL passes on, until SDL's event of it is handled.
  ReleasePlaces releases_on_screen_;
  // Whether the window system has told of a left press whose SDL event is
  // still to be handled.
  bool left_press_coming_ = false;
};

}  // namespace velmoran
