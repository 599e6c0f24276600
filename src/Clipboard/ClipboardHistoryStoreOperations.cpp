// The history store's operations on single entries and on the whole list: paste, pin, remove, clear.
#include "Clipboard/ClipboardHistoryLimits.hpp"
#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Support/Clock.hpp"

#include <algorithm>

namespace orv {

// Each operation changes the list where it stands: a full history holds tens of megabytes of text, which a copy of
// the list would duplicate on the main thread. The item or identifier given may be one of the list's own entries,
// which the change moves, so what is needed of it is taken first.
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
    const std::shared_ptr<const Payload> stored = sharedPayload(*entry);
    const bool image = entry->kind == ClipboardHistoryKind::image;
    // Only an image's is cut down to what is pasted; any other goes whole, as it is kept.
    const std::optional<Payload> imagesOnly =
        image ? std::optional(imageOnlyPastePayload(*entry, *stored, deps_.capture.images)) : std::nullopt;
    const Payload& payload = imagesOnly ? *imagesOnly : *stored;
    if (payload.empty()) {
        return;
    }
    const std::optional<std::string> fallbackText = image ? std::nullopt : entry->plainText;
    const auto index = static_cast<std::size_t>(entry - items().begin());
    const Date now = deps_.clock.now();
    items_.modify([index, now](std::vector<ClipboardHistoryItem>& list) {
        list[index].lastUsedAt = now;
        clipboardHistoryLimits::sortForDisplay(list);
    });
    scheduleSave();

    deps_.deliverPaste(payload, fallbackText, *target, deps_.settings.systemPasteHotkey(),
                       [this, alive = std::weak_ptr(liveness_)] {
                           if (alive.lock()) {
                               syncChangeCount();
                           }
                       });
}

PinChange ClipboardHistoryStore::togglePin(const Uuid& id) {
    const auto entry = std::ranges::find(items(), id, &ClipboardHistoryItem::id);
    if (entry == items().end()) {
        return PinChange::notFound;
    }
    // A pin beyond the limit would make the pruning drop the entry just pinned; refusing loses nothing.
    if (!entry->isPinned && std::ranges::count_if(items(), &ClipboardHistoryItem::isPinned) >=
                                static_cast<std::ptrdiff_t>(clipboardHistoryLimits::kMaxPinnedItems)) {
        return PinChange::refusedAtPinLimit;
    }
    const bool pinning = !entry->isPinned;
    const auto index = static_cast<std::size_t>(entry - items().begin());
    items_.modify([this, index, pinning](std::vector<ClipboardHistoryItem>& list) {
        list[index].isPinned = pinning;
        list = prunedAndSorted(std::move(list));
    });
    discardOrphanedState();
    scheduleSave();
    return pinning ? PinChange::pinned : PinChange::unpinned;
}

void ClipboardHistoryStore::removeItem(const ClipboardHistoryItem& item) {
    const Uuid id = item.id;
    const Uuid payloadID = item.payloadID;
    items_.modify([&id](std::vector<ClipboardHistoryItem>& list) {
        std::erase_if(list, [&id](const ClipboardHistoryItem& entry) { return entry.id == id; });
    });
    payloadCache_.erase(payloadID);
    cancelRecognition(id);
    scheduleSave();
}

void ClipboardHistoryStore::clearRecentItems() {
    ++clearings_;
    for (const ClipboardHistoryItem& entry : items()) {
        if (!entry.isPinned) {
            payloadCache_.erase(entry.payloadID);
            cancelRecognition(entry.id);
        }
    }
    items_.modify([](std::vector<ClipboardHistoryItem>& list) {
        std::erase_if(list, [](const ClipboardHistoryItem& entry) { return !entry.isPinned; });
    });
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
