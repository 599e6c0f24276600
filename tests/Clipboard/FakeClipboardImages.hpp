#pragma once

#include "Clipboard/ClipboardImages.hpp"

#include <cstdio>
#include <string>

namespace orv {

// Reads "img:<width>x<height>" as an image; the preview is the first such representation, as given.
class FakeClipboardImages final : public ClipboardImages {
public:
    std::optional<PasteboardData> previewData(const std::vector<PasteboardItem>& items) const override {
        for (const PasteboardItem& item : items) {
            for (const PasteboardEntry& entry : item) {
                if (entry.data && imageSize(*entry.data)) {
                    return entry.data;
                }
            }
        }
        return std::nullopt;
    }
    std::optional<Size> imageSize(const PasteboardData& data) const override {
        Size size;
        const std::string text(data.begin(), data.end());
        if (std::sscanf(text.c_str(), "img:%lfx%lf", &size.width, &size.height) != 2) {
            return std::nullopt;
        }
        return size;
    }
};

}  // namespace orv
