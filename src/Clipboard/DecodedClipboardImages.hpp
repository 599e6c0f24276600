#pragma once

#include "Clipboard/ClipboardImages.hpp"
#include "Clipboard/ImageDecoding.hpp"

namespace orv {

// Previews, grey copies and sizes of pasteboard images, decoded within the limits.
class DecodedClipboardImages final : public ClipboardImages {
public:
    // On the longer side.
    static constexpr std::int32_t kPreviewBound = 128;

    explicit DecodedClipboardImages(ImageDecodingLimits limits = {}) : limits_(limits) {}

    // The preview is a PNG fitted into the preview bound. The decoded image is gone by the time this returns.
    Prepared prepareImage(const std::vector<ClipboardHistoryStoredPasteboardItem>& payload, Uses uses) const override;
    std::optional<Size> imageSize(const PasteboardData& data) const override;

private:
    ImageDecodingLimits limits_;
};

}  // namespace orv
