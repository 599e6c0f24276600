#pragma once

namespace orv {

// The one application object the widget tests need, created on first use on the offscreen platform.
void ensureKitApplication();

}  // namespace orv
