#pragma once

#include "Clipboard/ClipboardImages.hpp"
#include "Clipboard/PasteboardCaptureRules.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace orv {

// Reads "img:<width>x<height>" as an image; the preview is the first such representation of an image type, as
// given or, with a preview bound, scaled down to fit it, and its grey copy has every pixel white. Notes the thread each
// image is decoded on, and each thread that read a header.
class FakeClipboardImages final : public ClipboardImages {
public:
    Prepared prepareImage(const std::vector<ClipboardHistoryStoredPasteboardItem>& payload, Uses uses) const override {
        {
            std::lock_guard lock(mutex_);
            decodeThreads_.push_back(std::this_thread::get_id());
        }
        for (const ClipboardHistoryStoredPasteboardItem& item : payload) {
            for (const ClipboardHistoryTypeData& representation : item.types) {
                const std::optional<Size> size = imageSize(representation.data);
                if (!pasteboardCapture::conformsToImageType(representation.rawType) || !size ||
                    unreadableBodies.contains(representation.data)) {
                    continue;
                }
                Prepared prepared;
                if (uses.preview) {
                    prepared.preview = previewOf(representation.data, *size);
                }
                if (uses.recognition) {
                    const auto width = static_cast<std::int32_t>(size->width);
                    const auto height = static_cast<std::int32_t>(size->height);
                    prepared.greyImage =
                        GreyImage{width, height, std::vector<std::uint8_t>(std::size_t(width) * height, 255)};
                }
                return prepared;
            }
        }
        return {};
    }
    std::optional<Size> imageSize(const PasteboardData& data) const override {
        {
            std::lock_guard lock(mutex_);
            headerThreads_.insert(std::this_thread::get_id());
        }
        Size size;
        const std::string text(data.begin(), data.end());
        if (std::sscanf(text.c_str(), "img:%lfx%lf", &size.width, &size.height) != 2) {
            return std::nullopt;
        }
        return size;
    }

    // Images whose header reads but whose body does not.
    std::set<PasteboardData> unreadableBodies;
    // The longest side of a preview; none leaves previews as large as their images.
    std::optional<double> previewBound;

    std::vector<std::thread::id> decodeThreads() const {
        std::lock_guard lock(mutex_);
        return decodeThreads_;
    }

    std::set<std::thread::id> headerThreads() const {
        std::lock_guard lock(mutex_);
        return headerThreads_;
    }

private:
    PasteboardData previewOf(const PasteboardData& data, Size size) const {
        const double longest = std::max(size.width, size.height);
        if (!previewBound || longest <= *previewBound) {
            return data;
        }
        const double scale = *previewBound / longest;
        const std::string scaled = "img:" + std::to_string(std::lround(size.width * scale)) + "x" +
                                   std::to_string(std::lround(size.height * scale));
        return PasteboardData(scaled.begin(), scaled.end());
    }

    mutable std::mutex mutex_;
    mutable std::vector<std::thread::id> decodeThreads_;
    mutable std::set<std::thread::id> headerThreads_;
};

}  // namespace orv
