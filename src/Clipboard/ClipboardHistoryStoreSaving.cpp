// How the history store keeps its list, its payloads and its files consistent: saves, the payload cache and
// the recognition of text in images.
#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Clipboard/ClipboardTextRecognizing.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <set>

namespace orv {

void ClipboardHistoryStore::scheduleSave() {
    ++saveGeneration_;
    // A full history holds tens of megabytes of text: while a save is being written, the changes after it wait
    // for one snapshot of their own once it is done, rather than a copy of the list each.
    if (writer_->isSaving()) {
        saveWanted_ = true;
        return;
    }
    submitSave();
}

void ClipboardHistoryStore::submitSave() {
    saveWanted_ = false;
    writer_->save(saveGeneration_, saveSnapshot(), payloadCache_);
}

namespace {

// Whether the entry is as a save took it. Its text is its payload's, and every capture gives the payload a new
// identifier: comparing the identifiers compares the texts, which would mean reading the whole history's text at
// every save.
bool unchangedSince(const ClipboardHistoryItem& saved, const ClipboardHistoryItem& now) {
    return saved.payloadID == now.payloadID && saved.id == now.id && saved.kind == now.kind &&
           saved.title == now.title && saved.subtitle == now.subtitle &&
           saved.imagePreviewData == now.imagePreviewData && saved.ocrText == now.ocrText &&
           saved.sourceBundleID == now.sourceBundleID && saved.createdAt == now.createdAt &&
           saved.lastUsedAt == now.lastUsedAt && saved.isPinned == now.isPinned && saved.byteCount == now.byteCount &&
           saved.fingerprint == now.fingerprint;
}

}  // namespace

ClipboardHistorySnapshot ClipboardHistoryStore::saveSnapshot() {
    // The published list never holds payloads, so it is the snapshot as it stands; only what changed since the last
    // one is copied.
    ClipboardHistorySnapshot snapshot;
    snapshot.reserve(items().size());
    for (const ClipboardHistoryItem& item : items()) {
        std::shared_ptr<const ClipboardHistoryItem>& saved = savedEntries_[item.id];
        if (!saved || !unchangedSince(*saved, item)) {
            saved = std::make_shared<const ClipboardHistoryItem>(item);
        }
        snapshot.push_back(saved);
    }
    std::erase_if(savedEntries_, [&snapshot](const auto& saved) {
        return std::ranges::find(snapshot, saved.second) == snapshot.end();
    });
    return snapshot;
}

void ClipboardHistoryStore::saveWhatWaited() {
    if (saveWanted_ && !writer_->isSaving()) {
        submitSave();
    }
}

void ClipboardHistoryStore::waitForBackgroundWork() {
    writer_->waitForPendingSaves();
    while (saveWanted_) {
        submitSave();
        writer_->waitForPendingSaves();
    }
    imagePreparer_.waitForPendingWork();
    copyQueue_.waitForSubmittedWork();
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
    std::erase_if(readWithoutText_, [&ids](const Uuid& id) { return !ids.contains(id); });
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
    // Every search asks for this: only pictures still waiting for their text have their payload looked at,
    // which may mean reading it from its file.
    for (const ClipboardHistoryItem* item : pinnedFirst(items())) {
        if (!awaitsTextRecognition(*item) || readWithoutText_.contains(item->id)) {
            continue;
        }
        if (std::shared_ptr<const Payload> payload = sharedPayload(*item); !payload->empty()) {
            prepareImage(item->id, item->payloadID, std::move(payload), false);
        }
    }
}

bool ClipboardHistoryStore::needsTextRecognition(const Uuid& id) const {
    const auto entry = std::ranges::find(items(), id, &ClipboardHistoryItem::id);
    return entry != items().end() && awaitsTextRecognition(*entry);
}

bool ClipboardHistoryStore::awaitsTextRecognition(const ClipboardHistoryItem& item) const {
    return deps_.recognizer && item.kind == ClipboardHistoryKind::image && (!item.ocrText || item.ocrText->empty()) &&
           !ocrTasks_.contains(item.id);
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
        applyRecognizedText(id, text, cancelled);
    }
}

void ClipboardHistoryStore::applyRecognizedText(const Uuid& id, const std::optional<std::string>& text,
                                                bool cancelled) {
    ocrTasks_.erase(id);
    if (cancelled) {
        return;
    }
    const std::string trimmed = text ? unicode::trimmed(*text) : std::string();
    const auto entry = std::ranges::find(items(), id, &ClipboardHistoryItem::id);
    if (!trimmed.empty() && entry != items().end() && entry->kind == ClipboardHistoryKind::image) {
        // Only the entry is changed: a copy of the list would duplicate the whole history's text on the main thread.
        const auto index = static_cast<std::size_t>(entry - items().begin());
        items_.modify([index, &trimmed](std::vector<ClipboardHistoryItem>& list) { list[index].ocrText = trimmed; });
        scheduleSave();
    } else if (trimmed.empty() && entry != items().end()) {
        readWithoutText_.insert(id);
    }
}

}  // namespace orv
