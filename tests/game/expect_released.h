// SPDX-License-Identifier: MIT
// The expectations after a tear-down, shared by the start-and-close and the
// nested-click tests.
#pragma once

#include <gtest/gtest.h>

#include "game/fake_host.h"

namespace velmoran {
namespace fakes {

// Released exactly once: no ball object left, no list, the view destroyed
// once, and the quit request taken by the next pump.
inline void ExpectReleasedOnce(Game& g) {
  EXPECT_EQ(g.form.Balls, nullptr);
  EXPECT_EQ(g.form.SelectedBall, nullptr);
  EXPECT_EQ(g.form.GLSceneViewer1, nullptr);
  EXPECT_EQ(g.host.viewer.created, 1);
  EXPECT_EQ(g.host.viewer.destroyed, 1);
  EXPECT_EQ(g.Invariant(), "");
  g.host.app.ProcessMessages();
  EXPECT_TRUE(g.host.app.Terminated());
  EXPECT_TRUE(g.host.reports.empty());
}

}  // namespace fakes
}  // namespace velmoran
