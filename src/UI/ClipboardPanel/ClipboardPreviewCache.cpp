#include "UI/ClipboardPanel/ClipboardPreviewCache.hpp"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

QImage scaledPreview(const std::vector<std::uint8_t>& data, int side, double devicePixelRatio) {
    QImage decoded;
    if (!decoded.loadFromData(data.data(), static_cast<int>(data.size()))) {
        return {};
    }
    const int pixels = static_cast<int>(std::ceil(side * devicePixelRatio));
    QImage scaled = decoded.scaled(pixels, pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

}  // namespace

std::size_t ClipboardPreviewCache::cost(const Entry& entry) {
    return sizeof(Entry) + static_cast<std::size_t>(entry.image.sizeInBytes());
}

const QImage& ClipboardPreviewCache::preview(const ClipboardHistoryItem& item, int side, double devicePixelRatio) {
    static const QImage none;
    if (item.kind != ClipboardHistoryKind::image || !item.imagePreviewData) {
        return none;
    }
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) {
        return entry.payloadID == item.payloadID && entry.side == side && entry.devicePixelRatio == devicePixelRatio;
    });
    if (found != entries_.end()) {
        entries_.splice(entries_.begin(), entries_, found);
        return entries_.front().image;
    }
    entries_.push_front({item.payloadID, side, devicePixelRatio,
                         scaledPreview(*item.imagePreviewData, side, devicePixelRatio)});
    bytes_ += cost(entries_.front());
    // The least recently drawn go first; the one just made stays, whatever it takes.
    while (bytes_ > byteLimit_ && entries_.size() > 1) {
        bytes_ -= cost(entries_.back());
        entries_.pop_back();
    }
    return entries_.front().image;
}

}  // namespace orv
