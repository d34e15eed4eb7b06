// SPDX-License-Identifier: MIT
// The program: start-up with the splash, the message loop of the main
// window, and the end. It reads no command line, environment or file. A
// failure while the windows, the view or the game are being set up, and
// memory running out at any time, is reported once on stderr and in a
// message box (on stderr alone when there is no display to show one on), and
// the process ends with status 1; otherwise it ends with status 0 when the
// loop has ended.
#include <SDL.h>

#include <exception>

#include "app/start_order.h"
#include "platform/runtime/activity.h"
#include "platform/runtime/application.h"
#include "platform/runtime/process_end.h"
#include "platform/runtime/quit_signals.h"
#include "platform/runtime/running_mark.h"
#include "platform/window/sdl_video.h"

// SDL's entry point takes the arguments (SDL.h renames main for systems
// that start a program elsewhere, such as WinMain on Windows).
int main(int /*argc*/, char* /*argv*/[]) {
  // First of all, so that an installer never takes the game for closed
  // while it starts (VELMORAN_RUNNING_MARK: app/CMakeLists.txt).
  velmoran::HoldRunningMark(VELMORAN_RUNNING_MARK);
  // Before anything is written: a report on a closed stderr still ends the
  // game with its status.
  velmoran::SurviveClosedPipes();
  int status = 1;
  try {
    const velmoran::Activity starting("start the game");
    const velmoran::SdlVideo video;
    velmoran::RunStartOrder();
    status = 0;
  } catch (const velmoran::VideoSystemUnavailable& e) {
    velmoran::WriteExceptionMessage(e.what());
  } catch (const std::exception& e) {
    velmoran::ShowExceptionMessage(velmoran::FailureReport(e));
  } catch (...) {
    velmoran::ShowExceptionMessage("Unknown exception");
  }
  // Said explicitly: on a web page, where the program has waited through the
  // browser, the value main returns reaches nobody, and the page learns the
  // status from the end alone.
  velmoran::EndProcess(status);
}
