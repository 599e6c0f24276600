#include "UI/ClipboardPanel/ClipboardPreviewCache.hpp"

#include <cmath>
#include <utility>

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

const QImage& ClipboardPreviewCache::preview(const ClipboardHistoryItem& item, int side, double devicePixelRatio) {
    static const QImage none;
    if (item.kind != ClipboardHistoryKind::image || !item.imagePreviewData) {
        return none;
    }
    Key key{item.payloadID, side, devicePixelRatio};
    if (const QImage* kept = previews_.find(key)) {
        return *kept;
    }
    return previews_.keep(std::move(key), scaledPreview(*item.imagePreviewData, side, devicePixelRatio));
}

}  // namespace orv
