#pragma once

#include "KitGallery.hpp"
#include "PowerGallery.hpp"

#include <vector>

namespace orv {

// The menu-bar panel as the status item opens it: with the typing permissions missing, over one display and
// over a MacBook's panel with a monitor (the battery on the panel's card), with correction off, and with the
// Dock copy on. `texts` and `power` must outlive the entries.
std::vector<GalleryEntry> menuPanelGallery(const LocalizedBundle& texts, PowerSamples& power);

}  // namespace orv
