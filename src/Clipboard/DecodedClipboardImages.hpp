#pragma once

#include "Clipboard/ClipboardImages.hpp"
#include "Clipboard/ImageDecoding.hpp"

namespace orv {

// Previews and sizes of pasteboard images, decoded within the limits.
class DecodedClipboardImages final : public ClipboardImages {
public:
    // On the longer side.
    static constexpr std::int32_t kPreviewBound = 128;

    explicit DecodedClipboardImages(ImageDecodingLimits limits = {}) : limits_(limits) {}

    // A PNG of the copy's first readable image, fitted into the preview bound.
    std::optional<PasteboardData> previewData(
        const std::vector<ClipboardHistoryStoredPasteboardItem>& payload) const override;
    std::optional<Size> imageSize(const PasteboardData& data) const override;

private:
    ImageDecodingLimits limits_;
};

}  // namespace orv
