#include "Clipboard/ClipboardRecognitionImage.hpp"

#include "Clipboard/PasteboardCaptureRules.hpp"

#include <string_view>

namespace orv {
namespace {

const ClipboardHistoryTypeData* firstMatching(const std::vector<ClipboardHistoryStoredPasteboardItem>& payload,
                                              const auto& matches) {
    for (const ClipboardHistoryStoredPasteboardItem& item : payload) {
        for (const ClipboardHistoryTypeData& representation : item.types) {
            if (matches(representation)) {
                return &representation;
            }
        }
    }
    return nullptr;
}

}  // namespace

std::optional<PasteboardData> recognitionImageData(const std::vector<ClipboardHistoryStoredPasteboardItem>& payload,
                                                   const ClipboardImages& images) {
    using namespace pasteboardCapture;
    for (const std::string_view preferred : {kPngType, kTiffType, kPdfType}) {
        if (const auto* found = firstMatching(
                payload, [preferred](const ClipboardHistoryTypeData& data) { return data.rawType == preferred; })) {
            return found->data;
        }
    }
    if (const auto* found = firstMatching(payload, [&images](const ClipboardHistoryTypeData& data) {
            return data.rawType.starts_with("public.image") || images.imageSize(data.data).has_value();
        })) {
        return found->data;
    }
    return std::nullopt;
}

}  // namespace orv
