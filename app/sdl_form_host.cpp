// SPDX-License-Identifier: MIT
// The SDL host: windows, the view, events and the form's requests.
#include "app/sdl_form_host.h"

#include <chrono>
#include <ctime>

#include "app/event_routing.h"
#include "app/hosted_viewer.h"
#include "platform/runtime/activity.h"
#include "platform/runtime/announcement.h"
#include "scene/drag_band.h"
#include "scene/main_form_layout.h"

namespace velmoran {

namespace {
constexpr char kDrawing[] = "draw the board";
}  // namespace

// app_ works over events_ and clock_, which are declared before it in the class, so they are
// constructed first and destroyed after it.
SdlFormHost::SdlFormHost() : app_(events_, clock_) {}

void SdlFormHost::ShowTitleForm() {
  title_form_ = std::make_unique<TTitleForm>();
  title_form_->ShowAndPaint();
}

void SdlFormHost::DestroyTitleForm() {
  title_form_->Window().Hide();
  title_form_.reset();
}

void SdlFormHost::CreateMainWindow() {
  main_window_ = std::make_unique<MainWindow>();
  main_window_drag_ = std::make_unique<WindowDrag>(
      main_window_->Window().Get(), [this](int x, int y) { return IsDragPoint(x, y); });
}

// The router keeps its own copy of the targets, but they refer to the form, the key state and this
// host, which must all outlive the loop. Each event goes first to the window drag and then to its
// target.
void SdlFormHost::SetMainForm(TMainForm& form) {
  EventTargets targets;
  targets.main_window = main_window_->Window().Id();
  targets.keys = &keys_;
  targets.mouse_down = [&form](MouseButton button, ShiftState shift, int x, int y) {
    const Activity answering("answer the click");
    form.ScnMouseDown(button, shift, x, y);
  };
  targets.close = [&form] { form.Close(); };
  targets.exposed = [this](std::uint32_t window) { OnExposed(window); };
  events_.SetRouter([this, targets](const SDL_Event& event) {
    main_window_drag_->Handle(event);
    RouteEvent(event, targets);
  });
}

void SdlFormHost::ShowMainWindow() {
  // viewer_ is null when the form was closed before the loop started; the window then stays
  // hidden.
  if (viewer_ == nullptr) return;
  const Activity drawing(kDrawing);
  main_window_->Window().Show();
  main_window_shown_ = true;
  viewer_->Invalidate();
  viewer_->Paint();
}

double SdlFormHost::RefreshPeriod() {
  return RefreshPeriodOf(main_window_->Window().Get());
}

std::unique_ptr<Viewer> SdlFormHost::CreateViewer(Scene& scene, Camera& camera,
                                                  std::function<void()> after_render) {
  auto viewer = std::make_unique<GlViewer>(main_window_->Window().Get(), scene, camera,
                                           kBackgroundColor, std::move(after_render));
  // A borrowed pointer: the returned HostedViewer owns the view, and OnViewerReleased clears this
  // when the form lets go of it.
  viewer_ = viewer.get();
  app_.AddPaintHandler([this, paint = viewer->PaintHandler()] {
    if (!main_window_shown_) return;
    const Activity drawing(kDrawing);
    paint();
  });
  return std::make_unique<HostedViewer>(std::move(viewer), [this] { OnViewerReleased(); });
}

void SdlFormHost::Minimize() {
  SDL_MinimizeWindow(main_window_->Window().Get());
}

uint32_t SdlFormHost::RandomSeed() {
  // Milliseconds since local midnight.
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // std::localtime's shared result is safe here: one thread reads the clock.
  const std::tm local = *std::localtime(&seconds);
  // For example, 13:05:07.250 gives (13 * 60 + 5) * 60 + 7 = 47107 seconds and the result
  // 47107250. Even the end of a day stays far below the limit of 32 bits.
  const long long second_of_day = (local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec;
  const long long ms_of_second =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return static_cast<uint32_t>(second_of_day * 1000 + ms_of_second);
}

void SdlFormHost::Announce(const std::string& text) {
  // The qualified name reaches the free function; a plain Announce would find this member and call
  // itself without end.
  velmoran::Announce(text);
}

void SdlFormHost::OnExposed(std::uint32_t window) {
  if (title_form_ != nullptr && window == title_form_->Window().Id()) {
    title_form_->Paint();
  } else if (main_window_ != nullptr && window == main_window_->Window().Id()) {
    if (viewer_ != nullptr) {
      // While the view exists it is only marked stale here; the frame comes from the paint
      // handler.
      viewer_->Invalidate();
    } else if (main_window_shown_) {
      main_window_->PaintBevel();
    }
  }
}

bool SdlFormHost::IsDragPoint(int x, int y) {
  // The cheap band test goes first, so that a pick is made only for points inside it.
  if (!InDragBand(x, y)) return false;
  return viewer_ == nullptr || viewer_->GetPickedObject(x, y) == nullptr;
}

void SdlFormHost::OnViewerReleased() {
  // HostedViewer calls this after destroying the GL viewer, so the bevel can be painted. Clearing
  // the pointer first sends later exposures to the bevel too.
  viewer_ = nullptr;
  if (main_window_shown_) main_window_->PaintBevel();
}

}  // namespace velmoran
