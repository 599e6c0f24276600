#include "Clipboard/DecodedClipboardImages.hpp"

#include "Clipboard/PasteboardCaptureRules.hpp"

namespace orv {

std::optional<PasteboardData> DecodedClipboardImages::previewData(
    const std::vector<ClipboardHistoryStoredPasteboardItem>& payload) const {
    for (const ClipboardHistoryStoredPasteboardItem& item : payload) {
        for (const ClipboardHistoryTypeData& representation : item.types) {
            if (!pasteboardCapture::conformsToImageType(representation.rawType)) {
                continue;
            }
            const std::optional<DecodedImage> image = decodeImage(representation.data, limits_);
            if (!image) {
                continue;
            }
            if (std::optional<PasteboardData> png = makePreviewPng(*image, kPreviewBound)) {
                return png;
            }
            // A readable image that cannot be scaled is still better shown at full size than not at all.
            if (representation.rawType == pasteboardCapture::kPngType ||
                representation.rawType == pasteboardCapture::kTiffType) {
                return representation.data;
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
