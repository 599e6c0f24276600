#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"

#include <QImage>

#include <cstddef>
#include <list>

namespace orv {

// Image previews decoded and scaled to the thumbnail once, by payload, the most recently drawn kept within a
// budget of bytes: decoding is the slow part of drawing a row, and a full history of previews must not stay
// in memory for the few rows in view.
class ClipboardPreviewCache {
public:
    static constexpr std::size_t kDefaultByteLimit = 4 << 20;

    explicit ClipboardPreviewCache(std::size_t byteLimit = kDefaultByteLimit) : byteLimit_(byteLimit) {}

    // The item's preview scaled to cover a square of `side` points, or a null image when it has none that
    // decodes. Valid until the next call.
    const QImage& preview(const ClipboardHistoryItem& item, int side, double devicePixelRatio);
    // What the kept previews take.
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Uuid payloadID;
        int side;
        double devicePixelRatio;
        QImage image;
    };
    static std::size_t cost(const Entry& entry);

    std::size_t byteLimit_;
    std::size_t bytes_ = 0;
    // The most recently drawn first.
    std::list<Entry> entries_;
};

}  // namespace orv
