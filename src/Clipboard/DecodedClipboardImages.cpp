#include "Clipboard/DecodedClipboardImages.hpp"

#include "Clipboard/PasteboardCaptureRules.hpp"

namespace orv {
namespace {

std::optional<PasteboardData> previewOf(const DecodedImage& image, const ClipboardHistoryTypeData& representation) {
    if (std::optional<PasteboardData> png = makePreviewPng(image, DecodedClipboardImages::kPreviewBound)) {
        return png;
    }
    // A readable image that cannot be scaled is still better shown at full size than not at all.
    if (representation.rawType == pasteboardCapture::kPngType ||
        representation.rawType == pasteboardCapture::kTiffType) {
        return representation.data;
    }
    return std::nullopt;
}

}  // namespace

ClipboardImages::Prepared DecodedClipboardImages::prepareImage(
    const std::vector<ClipboardHistoryStoredPasteboardItem>& payload, Uses uses) const {
    for (const ClipboardHistoryStoredPasteboardItem& item : payload) {
        for (const ClipboardHistoryTypeData& representation : item.types) {
            if (!pasteboardCapture::conformsToImageType(representation.rawType)) {
                continue;
            }
            const std::optional<DecodedImage> image = decodeImage(representation.data, limits_);
            if (!image) {
                continue;
            }
            Prepared prepared;
            if (uses.preview) {
                prepared.preview = previewOf(*image, representation);
                if (!prepared.preview) {
                    continue;
                }
            }
            if (uses.recognition) {
                prepared.greyImage = greyCopy(*image);
            }
            return prepared;
        }
    }
    return {};
}

std::optional<ClipboardImages::Size> DecodedClipboardImages::imageSize(const PasteboardData& data) const {
    const std::optional<ImageDimensions> dimensions = readImageDimensions(data, limits_);
    if (!dimensions) {
        return std::nullopt;
    }
    return Size{double(dimensions->width), double(dimensions->height)};
}

}  // namespace orv
