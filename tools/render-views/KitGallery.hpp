#pragma once

#include <QSize>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace orv {

class LocalizedBundle;

// One component drawn with sample content, on the canvas it is rendered on.
struct GalleryEntry {
    std::string name;
    // The canvas's size; none for a window, which is drawn on its own at its minimum size.
    QSize size;
    std::function<QWidget*()> make;
};

// Every kit component and settings-window part the tool knows, each in a typical state. The texts of the
// settings window's own parts come from `texts`, which must outlive the entries.
std::vector<GalleryEntry> kitGallery(const LocalizedBundle& texts);

}  // namespace orv
