#include "UI/ClipboardPanel/ClipboardPreviewCache.hpp"

#include <cmath>

namespace orv {
namespace {

// Beyond a full history's worth of previews, the ones of removed items are let go all at once.
constexpr std::size_t kCapacity = 256;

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

const QImage& ClipboardPreviewCache::preview(const ClipboardHistoryItem& item, int side, double devicePixelRatio) {
    static const QImage none;
    if (item.kind != ClipboardHistoryKind::image || !item.imagePreviewData) {
        return none;
    }
    if (const auto found = entries_.find(item.payloadID);
        found != entries_.end() && found->second.side == side && found->second.devicePixelRatio == devicePixelRatio) {
        return found->second.image;
    }
    if (entries_.size() >= kCapacity) {
        entries_.clear();
    }
    Entry& entry = entries_[item.payloadID];
    entry = {side, devicePixelRatio, scaledPreview(*item.imagePreviewData, side, devicePixelRatio)};
    return entry.image;
}

}  // namespace orv
