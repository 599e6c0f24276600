#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"

#include <QImage>

#include <map>

namespace orv {

// Image previews decoded and scaled to the thumbnail once, by payload: the list is rebuilt at every opening,
// copy and search, and decoding every preview each time is the slow part.
class ClipboardPreviewCache {
public:
    // The item's preview scaled to cover a square of `side` points, or a null image when it has none that
    // decodes.
    const QImage& preview(const ClipboardHistoryItem& item, int side, double devicePixelRatio);

private:
    struct Entry {
        int side;
        double devicePixelRatio;
        QImage image;
    };
    std::map<Uuid, Entry> entries_;
};

}  // namespace orv
