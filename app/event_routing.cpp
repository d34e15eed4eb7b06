// SPDX-License-Identifier: MIT
// The routing table of SDL events.
#include "app/event_routing.h"

#include "platform/runtime/sdl_event_source.h"

namespace velmoran {
namespace {

// Sorts SDL events by type and passes each on through EventTargets. Window events take a second
// step, where exposures pass for any window id but focus and close must carry the main window's.
// Mouse and key events are checked against that id too, so input on the splash goes nowhere.
MouseButton ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::kLeft;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::kMiddle;
    case SDL_BUTTON_RIGHT:
      return MouseButton::kRight;
    default:
      return MouseButton::kOther;
  }
}

void RouteWindowEvent(const SDL_WindowEvent& event, const EventTargets& targets) {
  // Comes before the window check because the splash needs repainting too; the receiver tells the
  // windows apart by id.
  if (event.event == SDL_WINDOWEVENT_EXPOSED) {
    targets.exposed(event.windowID);
    return;
  }
  if (event.windowID != targets.main_window) return;
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      targets.keys->SetFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      targets.keys->SetFocus(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      targets.close();
      break;
    default:
      break;
  }
}

}  // namespace

void RouteEvent(const SDL_Event& event, const EventTargets& targets) {
  switch (event.type) {
    // Quit carries no window id. SDL by default also posts it after the last window's close event,
    // so one request can call close twice.
    case SDL_QUIT:
      targets.close();
      break;
    case SDL_WINDOWEVENT:
      RouteWindowEvent(event.window, targets);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.windowID == targets.main_window) {
        // SDL's modifier bits; the game reads none of them.
        targets.mouse_down(ButtonOf(event.button.button), SDL_GetModState(), event.button.x,
                           event.button.y);
      }
      break;
    case SDL_KEYDOWN:
      if (event.key.windowID == targets.main_window) {
        // SDL repeats key-down events while a key is held, and the repeats are passed on as well.
        targets.keys->KeyDown(VirtualKeyOf(event.key.keysym.sym));
      }
      break;
    case SDL_KEYUP:
      if (event.key.windowID == targets.main_window) {
        targets.keys->KeyUp(VirtualKeyOf(event.key.keysym.sym));
      }
      break;
    default:
      break;
  }
}

}  // namespace velmoran
