// SPDX-License-Identifier: MIT
// The splash window and its picture.
#include "app/title_form.h"

#include <iostream>

#include "app/form_face.h"
#include "app/splash_picture.h"
#include "assets/built_in_pictures.h"
#include "platform/window/image_surface.h"
#include "scene/main_form_layout.h"

namespace velmoran {

TTitleForm::TTitleForm()
    // The splash is no window to switch to: it stays out of the task bar
    // and the window switcher.
    : window_("TitleForm", kTitleFormWidth, kTitleFormHeight, SDL_WINDOW_SKIP_TASKBAR),
      Image1(LoadSplashPicture(SplashPictureJpeg(), std::cerr)) {}

void TTitleForm::ShowAndPaint() {
  window_.Show();
  Paint();
}

void TTitleForm::Paint() {
  const bool painted = PaintWindowSurface(window_.Get(), [this](SDL_Surface& target) {
    SDL_FillRect(&target, nullptr,
                 SDL_MapRGB(target.format, kFormFaceColor.r, kFormFaceColor.g, kFormFaceColor.b));
    if (Image1.Empty()) return;
    // Natural size from the top-left corner; the blit cuts off what lies
    // beyond the window.
    const SurfacePtr picture = SurfaceOf(Image1);
    if (picture != nullptr) SDL_BlitSurface(picture.get(), nullptr, &target, nullptr);
  });
  if (!painted) std::cerr << "The splash window cannot be painted: " << SDL_GetError() << std::endl;
}

}  // namespace velmoran
