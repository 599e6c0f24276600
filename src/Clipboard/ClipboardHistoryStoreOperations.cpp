// The history store's operations on single entries and on the whole list: paste, pin, remove, clear.
#include "Clipboard/ClipboardHistoryLimits.hpp"
#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Support/Clock.hpp"

#include <algorithm>

namespace orv {

void ClipboardHistoryStore::pasteItem(const ClipboardHistoryItem& item,
                                      const std::optional<RunningApplication>& target) {
    // A list shown earlier may name an entry since removed whose content was captured again under a new id.
    auto entry = std::ranges::find(items(), item.id, &ClipboardHistoryItem::id);
    if (entry == items().end()) {
        entry = std::ranges::find(items(), item.fingerprint, &ClipboardHistoryItem::fingerprint);
    }
    if (entry == items().end()) {
        return;
    }
    if (!target) {
        deps_.beep();
        return;
    }
    const ClipboardHistoryItem current = *entry;
    const Payload payload = imageOnlyPastePayload(current, payloadItems(current), deps_.capture.images);
    if (payload.empty()) {
        return;
    }
    std::vector<ClipboardHistoryItem> list = items();
    std::ranges::find(list, current.id, &ClipboardHistoryItem::id)->lastUsedAt = deps_.clock.now();
    clipboardHistoryLimits::sortForDisplay(list);
    items_.set(std::move(list));
    scheduleSave();

    const std::optional<std::string> fallbackText =
        current.kind == ClipboardHistoryKind::image ? std::nullopt : current.plainText;
    deps_.deliverPaste(payload, fallbackText, *target, deps_.settings.systemPasteHotkey(),
                       [this, alive = std::weak_ptr(liveness_)] {
                           if (alive.lock()) {
                               syncChangeCount();
                           }
                       });
}

PinChange ClipboardHistoryStore::togglePin(const Uuid& id) {
    std::vector<ClipboardHistoryItem> list = items();
    const auto entry = std::ranges::find(list, id, &ClipboardHistoryItem::id);
    if (entry == list.end()) {
        return PinChange::notFound;
    }
    // A pin beyond the limit would make the pruning drop the entry just pinned; refusing loses nothing.
    if (!entry->isPinned && std::ranges::count_if(list, &ClipboardHistoryItem::isPinned) >=
                                static_cast<std::ptrdiff_t>(clipboardHistoryLimits::kMaxPinnedItems)) {
        return PinChange::refusedAtPinLimit;
    }
    entry->isPinned = !entry->isPinned;
    const PinChange change = entry->isPinned ? PinChange::pinned : PinChange::unpinned;
    items_.set(prunedAndSorted(std::move(list)));
    discardOrphanedState();
    scheduleSave();
    return change;
}

void ClipboardHistoryStore::removeItem(const ClipboardHistoryItem& item) {
    std::vector<ClipboardHistoryItem> list = items();
    std::erase_if(list, [&item](const ClipboardHistoryItem& entry) { return entry.id == item.id; });
    items_.set(std::move(list));
    payloadCache_.erase(item.payloadID);
    cancelRecognition(item.id);
    scheduleSave();
}

void ClipboardHistoryStore::clearRecentItems() {
    ++clearings_;
    std::vector<ClipboardHistoryItem> pinned;
    for (const ClipboardHistoryItem& entry : items()) {
        if (entry.isPinned) {
            pinned.push_back(entry);
        } else {
            payloadCache_.erase(entry.payloadID);
            cancelRecognition(entry.id);
        }
    }
    items_.set(std::move(pinned));
    scheduleSave();
}

void ClipboardHistoryStore::clearAllItems() {
    ++clearings_;
    items_.set({});
    payloadCache_.clear();
    for (const auto& [id, task] : ocrTasks_) {
        task.cancel();
    }
    ocrTasks_.clear();
    scheduleSave();
}

}  // namespace orv
