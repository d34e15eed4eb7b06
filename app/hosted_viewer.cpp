// SPDX-License-Identifier: MIT
// The main form's view and the note of its release.
#include "app/hosted_viewer.h"

namespace velmoran {

HostedViewer::HostedViewer(std::unique_ptr<GlViewer> viewer, std::function<void()> on_released)
    : viewer_(std::move(viewer)), on_released_(std::move(on_released)) {}

HostedViewer::~HostedViewer() {
  viewer_.reset();
  on_released_();
}

}  // namespace velmoran
