#include "Clipboard/DecodedClipboardImages.hpp"

#include "Clipboard/PasteboardCaptureRules.hpp"

namespace orv {

std::optional<PasteboardData> DecodedClipboardImages::previewData(const std::vector<PasteboardItem>& items) const {
    for (const PasteboardItem& item : items) {
        for (const PasteboardEntry& entry : item) {
            if (!entry.data || !pasteboardCapture::conformsToImageType(entry.type)) {
                continue;
            }
            const std::optional<DecodedImage> image = decodeImage(*entry.data, limits_);
            if (!image) {
                continue;
            }
            if (std::optional<PasteboardData> png = makePreviewPng(*image, kPreviewBound)) {
                return png;
            }
            // A readable image that cannot be scaled is still better shown at full size than not at all.
            if (entry.type == pasteboardCapture::kPngType || entry.type == pasteboardCapture::kTiffType) {
                return entry.data;
            }
        }
    }
    return std::nullopt;
}

std::optional<ClipboardImages::Size> DecodedClipboardImages::imageSize(const PasteboardData& data) const {
    const std::optional<ImageDimensions> dimensions = readImageDimensions(data, limits_);
    if (!dimensions) {
        return std::nullopt;
    }
    return Size{double(dimensions->width), double(dimensions->height)};
}

}  // namespace orv
