// SPDX-License-Identifier: MIT
// The splash window and its picture.
#include "app/title_form.h"

#include <iostream>

#include "app/form_face.h"
#include "app/splash_picture.h"
#include "scene/main_form_layout.h"

namespace velmoran {

// The window is created before the pictures are decoded, so a failure there skips the decoding.
TTitleForm::TTitleForm()
    : window_("TitleForm", kTitleFormWidth, kTitleFormHeight, kFormFaceColor),
      Image1(LoadSplashRenditions(std::cerr)) {}

void TTitleForm::ShowAndPaint() {
  window_.Show();
  // Painted directly, because the message loop that would deliver an exposure has not started yet.
  Paint();
}

void TTitleForm::Paint() {
  if (!window_.Paint(Image1)) {
    std::cerr << "The splash window cannot be painted: " << SDL_GetError() << std::endl;
  }
}

}  // namespace velmoran
