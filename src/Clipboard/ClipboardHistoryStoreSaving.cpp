// How the history store keeps its list, its payloads and its files consistent: saves, the payload cache and
// the recognition of text in images.
#include "Clipboard/ClipboardHistoryStore.hpp"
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
    if (const auto cached = payloadCache_.find(item.payloadID);
        cached != payloadCache_.end() && !cached->second->empty()) {
        return *cached->second;
    }
    if (!deps_.persistence) {
        return {};
    }
    Payload payload = loadPayloadFile(*deps_.persistence, item.payloadID);
    if (!payload.empty()) {
        payloadCache_[item.payloadID] = std::make_shared<const Payload>(payload);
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
    for (const ClipboardHistoryItem& item : pinnedFirst(items())) {
        if (!needsTextRecognition(item.id)) {
            continue;
        }
        if (Payload payload = payloadItems(item); !payload.empty()) {
            prepareImage(item.id, item.payloadID, std::make_shared<const Payload>(std::move(payload)), false);
        }
    }
}

bool ClipboardHistoryStore::needsTextRecognition(const Uuid& id) const {
    if (!deps_.recognizer || ocrTasks_.contains(id)) {
        return false;
    }
    const auto entry = std::ranges::find(items(), id, &ClipboardHistoryItem::id);
    return entry != items().end() && entry->kind == ClipboardHistoryKind::image &&
           (!entry->ocrText || entry->ocrText->empty());
}

void ClipboardHistoryStore::prepareImage(const Uuid& id, const Uuid& payloadID, std::shared_ptr<const Payload> payload,
                                         bool needsPreview) {
    const ClipboardImages::Uses uses{.preview = needsPreview, .recognition = needsTextRecognition(id)};
    if (!uses.preview && !uses.recognition) {
        return;
    }
    ClipboardImagePreparer::Answer answer = imagePreparer_.prepare(payload, uses);
    TaskHandle task =
        startTask(deps_.mainQueue, useImage(liveness_, id, payloadID, std::move(payload), std::move(answer), uses));
    if (uses.recognition) {
        ocrTasks_[id] = std::move(task);
    }
}

// The task may first run after the store has gone, so the store is not touched before it is known alive.
// Recognition is given up when the entry goes: its task is then cancelled.
Task<void> ClipboardHistoryStore::useImage(std::weak_ptr<bool> alive, Uuid id, Uuid payloadID,
                                           std::shared_ptr<const Payload> payload,
                                           ClipboardImagePreparer::Answer answer, ClipboardImages::Uses uses) {
    ClipboardImages::Prepared prepared = co_await answer;
    if (!alive.lock()) {
        co_return;
    }
    if (uses.preview) {
        applyPreview(payloadID, std::move(prepared.preview), *payload);
    }
    payload.reset();
    if (!uses.recognition) {
        co_return;
    }
    std::optional<std::string> text;
    if (prepared.greyImage && !co_await cancellationRequested()) {
        ClipboardTextRecognizing& recognizer = *deps_.recognizer;
        text = co_await recognizer.recognize(std::move(*prepared.greyImage));
    }
    const bool cancelled = co_await cancellationRequested();
    if (alive.lock()) {
        applyRecognizedText(id, cancelled ? std::nullopt : text);
    }
}

void ClipboardHistoryStore::applyRecognizedText(const Uuid& id, const std::optional<std::string>& text) {
    const std::string trimmed = text ? unicode::trimmed(*text) : std::string();
    std::vector<ClipboardHistoryItem> list = items();
    const auto entry = std::ranges::find(list, id, &ClipboardHistoryItem::id);
    if (!trimmed.empty() && entry != list.end() && entry->kind == ClipboardHistoryKind::image) {
        entry->ocrText = trimmed;
        items_.set(std::move(list));
        scheduleSave();
    }
    ocrTasks_.erase(id);
}

}  // namespace orv
