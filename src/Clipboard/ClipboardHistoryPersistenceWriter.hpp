#pragma once

#include "Clipboard/ClipboardHistoryFiles.hpp"
#include "Support/SerialQueue.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace orv {

// Payloads as the store holds them: shared, so that taking a save's snapshot copies no bytes.
using SharedClipboardHistoryPayloads =
    std::map<Uuid, std::shared_ptr<const std::vector<ClipboardHistoryStoredPasteboardItem>>>;

// Writes the clipboard history's files on a thread of its own, one save at a time, so the main thread only
// takes the snapshots. Each save carries the whole list and every payload, so dropping a save older than
// one already written loses nothing; only the payloads without their file are written.
class ClipboardHistoryPersistenceWriter {
public:
    // Without archives the history is kept in memory only and saves do nothing. `saved`, when given, is called on
    // the writer's thread after each save has run.
    explicit ClipboardHistoryPersistenceWriter(std::unique_ptr<ClipboardHistoryArchives> archives,
                                               std::function<void()> saved = nullptr);

    // Whether a save is queued or being written.
    bool isSaving() const { return queuedSaves_ > 0; }

    // Queues the save; returns at once. A save whose generation is older than the last one accepted is dropped.
    void save(std::int64_t generation, ClipboardHistorySnapshot items, SharedClipboardHistoryPayloads payloads);

    // Blocks until every save queued so far has run or been dropped.
    void waitForPendingSaves();

private:
    void write(std::int64_t generation, const ClipboardHistorySnapshot& items,
               const SharedClipboardHistoryPayloads& payloads);

    std::unique_ptr<ClipboardHistoryArchives> archives_;
    std::function<void()> saved_;
    std::atomic<int> queuedSaves_{0};
    // Only touched on the queue.
    std::int64_t latestGeneration_ = 0;
    // Last, so that its destruction finishes the queued saves while the archives are still there.
    SerialQueue queue_{"clipboard-history-writer", SerialQueue::Priority::utility};
};

}  // namespace orv
