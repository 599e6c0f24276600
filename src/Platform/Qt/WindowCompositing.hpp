#pragma once

#include "Platform/Qt/SelectionOwnerWatcher.hpp"

#include <functional>
#include <memory>

namespace orv {

// Whether the window system blends a translucent window over what lies beneath it. On X that takes a compositing
// manager; without one, whatever such a window leaves undrawn shows black. Elsewhere (Wayland, windows drawn into
// images) it always does. Needs the Qt application.
bool translucentWindowsShow();

// Hears a compositing manager start, end or be replaced: `changed` runs on the main thread, and
// `translucentWindowsShow` then answers anew. Needs the Qt application.
std::unique_ptr<SelectionOwnerWatcher> watchCompositing(std::function<void()> changed);

}  // namespace orv
