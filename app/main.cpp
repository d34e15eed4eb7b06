// The program: start-up with the splash, the message loop of the main
// window, and the end. It reads no command line, environment or file. A
// failure while the windows, the view or the game are being set up is
// reported on stderr and in a message box, and the process ends with status
// 1; otherwise it ends with status 0 when the loop has ended.
#include <SDL.h>

#include <exception>

#include "app/main_form.h"
#include "app/sdl_form_host.h"
#include "platform/runtime/application.h"
#include "platform/window/sdl_video.h"

namespace velmoran {
namespace {

constexpr char kApplicationTitle[] = "Velmoran";

void Run() {
  const SdlVideo video;
  // The application's title, for whatever SDL names after the program.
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
  host.App().Run([&host] { host.ShowMainWindow(); });
}

}  // namespace
}  // namespace velmoran

int main() {
  try {
    velmoran::Run();
    return 0;
  } catch (const std::exception& e) {
    velmoran::ShowExceptionMessage(e.what());
  } catch (...) {
    velmoran::ShowExceptionMessage("Unknown exception");
  }
  return 1;
}
