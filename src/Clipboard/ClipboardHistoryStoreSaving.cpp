// How the history store keeps its list, its payloads and its files consistent: saves, the payload cache and
// the recognition of text in images.
#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Clipboard/ClipboardRecognitionImage.hpp"
#include "Clipboard/ClipboardTextRecognizing.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <set>

namespace orv {

void ClipboardHistoryStore::scheduleSave() {
    // The published list never holds payloads, so it is the snapshot as it stands.
    writer_->save(++saveGeneration_, items(), payloadCache_);
}

ClipboardHistoryStore::Payload ClipboardHistoryStore::payloadItems(const ClipboardHistoryItem& item) {
    return *sharedPayload(item);
}

std::shared_ptr<const ClipboardHistoryStore::Payload> ClipboardHistoryStore::sharedPayload(
    const ClipboardHistoryItem& item) {
    if (const auto cached = payloadCache_.find(item.payloadID);
        cached != payloadCache_.end() && !cached->second->empty()) {
        return cached->second;
    }
    if (!deps_.persistence) {
        return std::make_shared<const Payload>();
    }
    auto payload = std::make_shared<const Payload>(loadPayloadFile(*deps_.persistence, item.payloadID));
    if (!payload->empty()) {
        payloadCache_[item.payloadID] = payload;
    }
    return payload;
}

void ClipboardHistoryStore::discardOrphanedState() {
    std::set<Uuid> payloadIDs;
    std::set<Uuid> ids;
    for (const ClipboardHistoryItem& item : items()) {
        payloadIDs.insert(item.payloadID);
        ids.insert(item.id);
    }
    std::erase_if(payloadCache_, [&payloadIDs](const auto& entry) { return !payloadIDs.contains(entry.first); });
    std::erase_if(ocrTasks_, [&ids](const auto& entry) {
        if (ids.contains(entry.first)) {
            return false;
        }
        entry.second.cancel();
        return true;
    });
}

void ClipboardHistoryStore::cancelRecognition(const Uuid& id) {
    if (const auto task = ocrTasks_.find(id); task != ocrTasks_.end()) {
        task->second.cancel();
        ocrTasks_.erase(task);
    }
}

void ClipboardHistoryStore::scheduleMissingTextRecognition() {
    if (!deps_.recognizer) {
        return;
    }
    // Every search asks for this: only pictures still waiting for their text have their payload looked at,
    // which may mean reading it from its file.
    for (const ClipboardHistoryItem* item : pinnedFirst(items())) {
        if (awaitsTextRecognition(*item)) {
            scheduleTextRecognition(item->id, *sharedPayload(*item));
        }
    }
}

bool ClipboardHistoryStore::awaitsTextRecognition(const ClipboardHistoryItem& item) const {
    return item.kind == ClipboardHistoryKind::image && (!item.ocrText || item.ocrText->empty()) &&
           !ocrTasks_.contains(item.id);
}

void ClipboardHistoryStore::scheduleTextRecognition(const Uuid& id, const Payload& payload) {
    if (!deps_.recognizer) {
        return;
    }
    const auto entry = std::ranges::find(items(), id, &ClipboardHistoryItem::id);
    if (entry == items().end() || !awaitsTextRecognition(*entry)) {
        return;
    }
    std::optional<PasteboardData> imageData = recognitionImageData(payload, deps_.capture.images);
    if (!imageData) {
        return;
    }
    ocrTasks_[id] = startTask(deps_.mainQueue, recognize(id, std::move(*imageData)));
}

Task<void> ClipboardHistoryStore::recognize(Uuid id, PasteboardData imageData) {
    if (co_await cancellationRequested()) {
        co_return;
    }
    std::weak_ptr<bool> alive = liveness_;
    ClipboardTextRecognizing& recognizer = *deps_.recognizer;
    std::optional<std::string> text = co_await recognizer.recognize(std::move(imageData));
    const bool cancelled = co_await cancellationRequested();
    if (alive.lock()) {
        applyRecognizedText(id, cancelled ? std::nullopt : text);
    }
}

void ClipboardHistoryStore::applyRecognizedText(const Uuid& id, const std::optional<std::string>& text) {
    const std::string trimmed = text ? unicode::trimmed(*text) : std::string();
    const auto entry = std::ranges::find(items(), id, &ClipboardHistoryItem::id);
    // The list is copied only to change it: most pictures hold no text, and each search asks again.
    if (!trimmed.empty() && entry != items().end() && entry->kind == ClipboardHistoryKind::image) {
        std::vector<ClipboardHistoryItem> list = items();
        list[static_cast<std::size_t>(entry - items().begin())].ocrText = trimmed;
        items_.set(std::move(list));
        scheduleSave();
    }
    ocrTasks_.erase(id);
}

}  // namespace orv
