#include "Clipboard/ClipboardHistoryItem.hpp"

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

std::vector<const ClipboardHistoryItem*> pinnedFirst(const std::vector<ClipboardHistoryItem>& items) {
    std::vector<const ClipboardHistoryItem*> ordered;
    ordered.reserve(items.size());
    for (const bool pinned : {true, false}) {
        for (const ClipboardHistoryItem& item : items) {
            if (item.isPinned == pinned) {
                ordered.push_back(&item);
            }
        }
    }
    return ordered;
}

}  // namespace orv
