#pragma once

namespace orv {

// Whether the window system blends a translucent window over what lies beneath it. On X that takes a compositing
// manager; without one, whatever such a window leaves undrawn shows black. Elsewhere (Wayland, windows drawn into
// images) it always does. Needs the Qt application.
bool translucentWindowsShow();

}  // namespace orv
