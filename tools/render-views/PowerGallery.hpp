#pragma once

#include "KitGallery.hpp"

namespace orv {

// The laptop charge drawing at low, middle and full charge, charging or not, with the bolt at both ends of
// its breathing. `texts` must outlive the entries.
std::vector<GalleryEntry> powerGallery(const LocalizedBundle& texts);

}  // namespace orv
