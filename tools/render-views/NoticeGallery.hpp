#pragma once

#include "KitGallery.hpp"

namespace orv {

// The on-screen notice's card after a correction, a manual fix, an undo and a layout switch, each as it
// rests once its animations have played. `texts` must outlive the entries.
std::vector<GalleryEntry> noticeGallery(const LocalizedBundle& texts);

}  // namespace orv
