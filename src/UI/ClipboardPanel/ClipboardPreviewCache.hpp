#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "UI/Kit/RecentlyDrawnImages.hpp"

#include <QImage>

#include <cstddef>

namespace orv {

// Image previews decoded and scaled to the thumbnail once, by payload, the most recently drawn kept within a
// budget of bytes: decoding is the slow part of drawing a row, and a full history of previews must not stay
// in memory for the few rows in view.
class ClipboardPreviewCache {
public:
    static constexpr std::size_t kDefaultByteLimit = 4 << 20;

    explicit ClipboardPreviewCache(std::size_t byteLimit = kDefaultByteLimit) : previews_(byteLimit) {}

    // The item's preview scaled to cover a square of `side` points, or a null image when it has none that
    // decodes. Valid until the next call.
    const QImage& preview(const ClipboardHistoryItem& item, int side, double devicePixelRatio);
    // What the kept previews take.
    std::size_t bytes() const { return previews_.bytes(); }

private:
    struct Key {
        Uuid payloadID;
        int side = 0;
        double devicePixelRatio = 1;
        bool operator==(const Key&) const = default;
    };

    RecentlyDrawnImages<Key> previews_;
};

}  // namespace orv
