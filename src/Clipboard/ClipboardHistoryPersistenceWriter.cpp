#include "Clipboard/ClipboardHistoryPersistenceWriter.hpp"

#include <utility>

namespace orv {

ClipboardHistoryPersistenceWriter::ClipboardHistoryPersistenceWriter(std::unique_ptr<ClipboardHistoryFiles> files)
    : files_(std::move(files)) {}

void ClipboardHistoryPersistenceWriter::save(std::int64_t generation, std::vector<ClipboardHistoryItem> items,
                                             SharedClipboardHistoryPayloads payloads) {
    queue_.async([this, generation, items = std::move(items), payloads = std::move(payloads)] {
        write(generation, items, payloads);
    });
}

void ClipboardHistoryPersistenceWriter::waitForPendingSaves() {
    queue_.waitForSubmittedWork();
}

void ClipboardHistoryPersistenceWriter::write(std::int64_t generation, const std::vector<ClipboardHistoryItem>& items,
                                              const SharedClipboardHistoryPayloads& payloads) {
    if (generation < latestGeneration_) {
        return;
    }
    latestGeneration_ = generation;
    // A failed write leaves the previous files in place; the next save tries again with a newer snapshot.
    if (!files_) {
        return;
    }
    // A payload never changes under its identifier: one with its file is not written again. Otherwise every save
    // would rewrite the payload of every copy made in this run, up to the whole history's.
    ClipboardHistoryPayloads unwritten;
    for (const auto& [payloadID, payload] : payloads) {
        if (!files_->hasPayloadFile(payloadID)) {
            unwritten.emplace(payloadID, *payload);
        }
    }
    files_->writeArchives(items, unwritten);
}

}  // namespace orv
