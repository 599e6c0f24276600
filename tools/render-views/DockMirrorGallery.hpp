#pragma once

#include "KitGallery.hpp"

#include "DockMirror/DockBarModel.hpp"

#include <vector>

namespace orv {

// The bars the Dock copies draw, one model per sample: the usual Dock with its running applications, a
// separator, a folder and the Trash, its names in the gallery's language as the Dock would give them.
class DockMirrorSamples {
public:
    explicit DockMirrorSamples(bool russian);

    // Magnified and labelled: the second application hovered on the bottom edge, the folder on the left
    // edge, the Trash pressed on the right edge.
    DockBarModel& bottom() { return bottom_; }
    DockBarModel& left() { return left_; }
    DockBarModel& right() { return right_; }
    // Without magnification, nothing hovered and the background half faded.
    DockBarModel& plain() { return plain_; }

private:
    DockBarModel bottom_;
    DockBarModel left_;
    DockBarModel right_;
    DockBarModel plain_;
};

// Each sample bar on a patch of desktop at the screen edge it stands on. `samples` must outlive the entries.
std::vector<GalleryEntry> dockMirrorGallery(DockMirrorSamples& samples);

}  // namespace orv
