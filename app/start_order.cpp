// SPDX-License-Identifier: MIT
#include "app/start_order.h"

#include <SDL.h>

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
  host.ShowTitleForm();
  // The main window stays hidden while the form is built and its first
  // balls grow; the splash stays on the screen meanwhile.
  host.CreateMainWindow();
  TMainForm MainForm(host);
  host.SetMainForm(MainForm);
  MainForm.FormCreate();
  host.DestroyTitleForm();
  if (before_loop) before_loop(MainForm, host);
  host.App().Run([&host] { host.ShowMainWindow(); });
}

}  // namespace velmoran
