#include "Clipboard/ClipboardHistoryItem.hpp"

#include <algorithm>
#include <iterator>

namespace orv {

std::string_view toString(ClipboardHistoryKind kind) {
    switch (kind) {
        case ClipboardHistoryKind::text: return "text";
        case ClipboardHistoryKind::image: return "image";
        case ClipboardHistoryKind::file: return "file";
        case ClipboardHistoryKind::other: return "other";
    }
    return "other";
}

template <>
std::optional<ClipboardHistoryKind> fromString<ClipboardHistoryKind>(std::string_view text) {
    return caseNamed(text, kAllClipboardHistoryKinds);
}

std::vector<ClipboardHistoryItem> pinnedFirst(const std::vector<ClipboardHistoryItem>& items) {
    std::vector<ClipboardHistoryItem> ordered;
    ordered.reserve(items.size());
    std::ranges::copy_if(items, std::back_inserter(ordered), &ClipboardHistoryItem::isPinned);
    std::ranges::copy_if(items, std::back_inserter(ordered), [](const auto& item) { return !item.isPinned; });
    return ordered;
}

}  // namespace orv
