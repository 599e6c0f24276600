#include "Clipboard/ClipboardHistoryPersistenceWriter.hpp"

#include <utility>

namespace orv {

ClipboardHistoryPersistenceWriter::ClipboardHistoryPersistenceWriter(std::unique_ptr<ClipboardHistoryArchives> archives,
                                                                     std::function<void()> saved)
    : archives_(std::move(archives)), saved_(std::move(saved)) {}

void ClipboardHistoryPersistenceWriter::save(std::int64_t generation, ClipboardHistorySnapshot items,
                                             SharedClipboardHistoryPayloads payloads) {
    ++queuedSaves_;
    queue_.async([this, generation, items = std::move(items), payloads = std::move(payloads)]() mutable {
        write(generation, items, payloads);
        // The snapshot goes before anyone hears the writer is free for the next one.
        items = {};
        payloads = {};
        --queuedSaves_;
        if (saved_) {
            saved_();
        }
    });
}

void ClipboardHistoryPersistenceWriter::waitForPendingSaves() {
    queue_.waitForSubmittedWork();
}

void ClipboardHistoryPersistenceWriter::write(std::int64_t generation, const ClipboardHistorySnapshot& items,
                                              const SharedClipboardHistoryPayloads& payloads) {
    if (generation < latestGeneration_) {
        return;
    }
    latestGeneration_ = generation;
    // A failed write leaves the previous files in place; the next save tries again with a newer snapshot.
    if (!archives_) {
        return;
    }
    // A payload never changes under its identifier: one with its file is not written again. Otherwise every save
    // would rewrite the payload of every copy made in this run, up to the whole history's.
    ClipboardHistoryPayloads unwritten;
    for (const auto& [payloadID, payload] : payloads) {
        if (!archives_->hasPayloadFile(payloadID)) {
            unwritten.emplace(payloadID, *payload);
        }
    }
    archives_->writeArchives(items, unwritten);
}

}  // namespace orv
