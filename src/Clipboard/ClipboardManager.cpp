#include "Clipboard/ClipboardManager.hpp"

#include <algorithm>

namespace orv {

PasteboardSnapshot ClipboardManager::snapshot() const {
    PasteboardSnapshot snapshot;
    for (const PasteboardItem& item : pasteboard_.items()) {
        PasteboardItem& kept = snapshot.emplace_back();
        for (const PasteboardEntry& entry : item) {
            if (entry.data) {
                kept.push_back(entry);
            }
        }
    }
    return snapshot;
}

void ClipboardManager::restore(const PasteboardSnapshot& snapshot) {
    pasteboard_.clearContents();
    if (!snapshot.empty()) {
        pasteboard_.writeItems(snapshot);
    }
}

void ClipboardManager::restore(const PasteboardSnapshot& snapshot, std::int64_t ifChangeCountIs) {
    if (pasteboard_.changeCount() == ifChangeCountIs) {
        restore(snapshot);
    }
}

std::optional<std::string> ClipboardManager::readString() const {
    return pasteboard_.string();
}

std::int64_t ClipboardManager::writeMarkedString(std::string_view text) {
    pasteboard_.clearContents();
    const PasteboardItem item = {
        {std::string(Pasteboard::kPlainTextType), PasteboardData(text.begin(), text.end())},
        {std::string(kTransientMarkerType), PasteboardData()},
        {std::string(kConcealedMarkerType), PasteboardData()},
    };
    pasteboard_.writeItems({item});
    return pasteboard_.changeCount();
}

bool ClipboardManager::containsTransientMarker(const PasteboardSnapshot& snapshot) {
    return std::any_of(snapshot.begin(), snapshot.end(), [](const PasteboardItem& item) {
        return std::any_of(item.begin(), item.end(),
                           [](const PasteboardEntry& entry) { return entry.type == kTransientMarkerType; });
    });
}

}  // namespace orv
