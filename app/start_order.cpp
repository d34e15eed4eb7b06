// SPDX-License-Identifier: MIT
#include "app/start_order.h"

#include <SDL.h>

#include <optional>

#include "platform/runtime/activity.h"

namespace velmoran {

namespace {
constexpr char kApplicationTitle[] = "Velmoran";
}  // namespace

void RunStartOrder(const std::function<void(TMainForm&, SdlFormHost&)>& before_loop) {
  // The application's title: on the reports of exceptions, and for whatever
  // SDL names after the program.
  SetApplicationTitle(kApplicationTitle);
  SDL_SetHint(SDL_HINT_APP_NAME, kApplicationTitle);
  SdlFormHost host;
  {
    const Activity showing("show the title picture");
    host.ShowTitleForm();
  }
  // The main window stays hidden while the form is built and its first
  // balls grow; the splash stays on the screen meanwhile.
  std::optional<Activity> building(std::in_place, "build the board");
  host.CreateMainWindow();
  TMainForm MainForm(host);
  host.SetMainForm(MainForm);
  building.emplace("grow the first balls");
  MainForm.FormCreate();
  building.reset();
  host.DestroyTitleForm();
  if (before_loop) before_loop(MainForm, host);
  const Activity playing("go on with the game");
  host.App().Run([&host] { host.ShowMainWindow(); });
}

}  // namespace velmoran
