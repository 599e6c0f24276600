#pragma once

#include "Clipboard/ClipboardImages.hpp"
#include "Clipboard/PasteboardCaptureRules.hpp"

#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orv {

// Reads "img:<width>x<height>" as an image; the preview is the first such representation of an image type, as
// given. Notes the thread each preview is made on.
class FakeClipboardImages final : public ClipboardImages {
public:
    std::optional<PasteboardData> previewData(
        const std::vector<ClipboardHistoryStoredPasteboardItem>& payload) const override {
        {
            std::lock_guard lock(mutex_);
            previewThreads_.push_back(std::this_thread::get_id());
        }
        for (const ClipboardHistoryStoredPasteboardItem& item : payload) {
            for (const ClipboardHistoryTypeData& representation : item.types) {
                if (pasteboardCapture::conformsToImageType(representation.rawType) && imageSize(representation.data)) {
                    return representation.data;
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

    std::vector<std::thread::id> previewThreads() const {
        std::lock_guard lock(mutex_);
        return previewThreads_;
    }

private:
    mutable std::mutex mutex_;
    mutable std::vector<std::thread::id> previewThreads_;
};

}  // namespace orv
