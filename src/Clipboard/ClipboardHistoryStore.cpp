#include "Clipboard/ClipboardHistoryStore.hpp"

#include "Clipboard/ClipboardHistoryLimits.hpp"
#include "Clipboard/PasteboardCaptureRules.hpp"
#include "Platform/ApplicationActivations.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/Clock.hpp"
#include "Support/Log.hpp"
#include "Support/MainQueue.hpp"
#include "Support/Scheduler.hpp"

#include <algorithm>
#include <utility>

namespace orv {

using clipboardHistoryLimits::kLargestItemBytes;

ClipboardHistoryStore::ClipboardHistoryStore(Dependencies dependencies)
    : deps_(std::move(dependencies)), lastChangeCount_(deps_.capture.pasteboard.changeCount()) {
    std::unique_ptr<ClipboardHistoryFiles> files;
    if (deps_.persistence) {
        files = std::make_unique<ClipboardHistoryFiles>(*deps_.persistence);
    }
    LoadedClipboardHistory loaded = files ? files->loadHistory() : LoadedClipboardHistory{};
    // The writer takes the files only after loading: what loading found decides what a write may replace.
    std::unique_ptr<ClipboardHistoryArchives> archives;
    if (files && deps_.archives) {
        archives = deps_.archives(std::move(files));
    } else {
        archives = std::move(files);
    }
    writer_ = std::make_unique<ClipboardHistoryPersistenceWriter>(
        std::move(archives), [this, alive = std::weak_ptr(liveness_), &mainQueue = deps_.mainQueue] {
            mainQueue.async([this, alive] {
                if (alive.lock()) {
                    saveWhatWaited();
                }
            });
        });

    clipboardHistoryLimits::sortForDisplay(loaded.items);
    for (ClipboardHistoryItem& item : loaded.items) {
        // Older files held payloads inline. Of two entries naming the same payload, the first one's stays.
        if (!item.pasteboardItems.empty()) {
            payloadCache_.try_emplace(item.payloadID, std::make_shared<const Payload>(std::move(item.pasteboardItems)));
            item.pasteboardItems.clear();
        }
    }
    const std::size_t loadedCount = loaded.items.size();
    items_.set(std::move(loaded.items));
    enforceLimits();
    if (const std::size_t kept = items().size(); kept < loadedCount) {
        Log(std::string(kBundleIdentifier), "clipboard-history")
            .info("{} of the {} stored items are past the history's limits of age, count or size and were left out",
                  logPublic(std::to_string(loadedCount - kept)), logPublic(std::to_string(loadedCount)));
    }
    // Rewritten at once, so that the next start neither finds the undecodable items again nor copies the
    // file aside a second time. Otherwise the entries as loaded are what the first save would copy: taken now,
    // with the loading, rather than at the user's first copy.
    if (!payloadCache_.empty() || loaded.droppedItems) {
        scheduleSave();
    } else {
        saveSnapshot();
    }
}

ClipboardHistoryStore::~ClipboardHistoryStore() {
    stop();
    // The changes made while the last save was being written would wait for the main queue, which runs no more once
    // the program ends. The writer finishes its saves before it goes.
    if (saveWanted_) {
        submitSave();
    }
    for (const auto& [id, task] : ocrTasks_) {
        task.cancel();
    }
}

std::vector<ClipboardHistoryItem> ClipboardHistoryStore::pinnedItems() const {
    std::vector<ClipboardHistoryItem> pinned;
    std::ranges::copy_if(items(), std::back_inserter(pinned), &ClipboardHistoryItem::isPinned);
    return pinned;
}

std::vector<ClipboardHistoryItem> ClipboardHistoryStore::recentItems() const {
    std::vector<ClipboardHistoryItem> recent;
    std::ranges::copy_if(items(), std::back_inserter(recent), [](const auto& item) { return !item.isPinned; });
    return recent;
}

void ClipboardHistoryStore::start() {
    if (timer_) {
        return;
    }
    syncChangeCount();
    lastFrontmostBundleID_ = deps_.frontmostBundleID();
    schedulePoll();
    if (!activationObserver_.isActive()) {
        activationObserver_ =
            deps_.activations.observeActivations([this, alive = std::weak_ptr(liveness_)](const std::string& id) {
                if (alive.lock()) {
                    handleActivation(id);
                }
            });
    }
}

void ClipboardHistoryStore::stop() {
    if (timer_) {
        std::exchange(timer_, nullptr)->cancel();
    }
    activationObserver_.reset();
}

void ClipboardHistoryStore::schedulePoll() {
    timer_ = deps_.scheduler.schedule(kPollingInterval, [this, alive = std::weak_ptr(liveness_)] {
        if (alive.lock() && timer_) {
            schedulePoll();
            captureIfPasteboardChanged(std::nullopt);
        }
    });
}

std::optional<Uuid> ClipboardHistoryStore::captureIfPasteboardChanged(
    const std::optional<std::string>& sourceBundleID) {
    const std::int64_t count = deps_.capture.pasteboard.changeCount();
    if (count == lastChangeCount_) {
        return std::nullopt;
    }
    lastChangeCount_ = count;
    return captureCurrentPasteboard(sourceBundleID);
}

// The user left the application in front: a copy made there just before is credited to it, but only while it
// is still the one the system reports in front; otherwise the copy's context cannot be trusted and the change
// is consumed without being recorded.
void ClipboardHistoryStore::handleActivation(const std::string& activatedBundleID) {
    const std::optional<std::string> source = std::exchange(lastFrontmostBundleID_, activatedBundleID);
    const std::optional<std::string> front = deps_.frontmostBundleID();
    bool skip = deps_.shouldSkipContext();
    if (!source || !front || *source != *front) {
        skip = true;
    }
    const std::int64_t count = deps_.capture.pasteboard.changeCount();
    if (count == lastChangeCount_) {
        return;
    }
    lastChangeCount_ = count;
    captureCurrentPasteboard(source, skip);
}

void ClipboardHistoryStore::syncChangeCount() {
    lastChangeCount_ = deps_.capture.pasteboard.changeCount();
}

bool ClipboardHistoryStore::mayRecord(const std::optional<std::string>& sourceBundleID, std::optional<bool> skip,
                                      std::optional<std::string>& creditedBundleID) const {
    if (!skip) {
        skip = deps_.shouldSkipContext();
    }
    if (!deps_.settings.clipboardHistoryEnabled() || *skip) {
        return false;
    }
    creditedBundleID = sourceBundleID ? sourceBundleID : deps_.frontmostBundleID();
    return !creditedBundleID || !deps_.excludedBundleIDs().contains(*creditedBundleID);
}

std::optional<Uuid> ClipboardHistoryStore::captureCurrentPasteboard(const std::optional<std::string>& sourceBundleID,
                                                                    std::optional<bool> skip) {
    std::optional<std::string> credited;
    if (!mayRecord(sourceBundleID, skip, credited)) {
        return std::nullopt;
    }
    std::shared_ptr<const std::vector<PasteboardItem>> items = deps_.capture.pasteboard.sharedItems();
    if (keptByteCount(*items) > kLargeCopyBytes) {
        captureAway(std::move(items), std::move(credited));
        return std::nullopt;
    }
    std::optional<PreparedCopy> copy = prepareCopy(*items, deps_.capture.images, kLargestItemBytes);
    if (!copy) {
        return std::nullopt;
    }
    return insertPreparedCopy(std::move(*copy), credited, deps_.clock.now(), deps_.capture.pasteboard.changeCount());
}

void ClipboardHistoryStore::captureAway(std::shared_ptr<const std::vector<PasteboardItem>> items,
                                        std::optional<std::string> credited) {
    const Date copiedAt = deps_.clock.now();
    const std::int64_t changeCount = deps_.capture.pasteboard.changeCount();
    copyQueue_.async([this, items = std::move(items), credited = std::move(credited), copiedAt, changeCount,
                      clearings = clearings_, alive = std::weak_ptr(liveness_)]() mutable {
        std::optional<PreparedCopy> copy = prepareCopy(*items, deps_.capture.images, kLargestItemBytes);
        items.reset();
        if (!copy) {
            return;
        }
        deps_.mainQueue.async([this, copy = std::move(*copy), credited = std::move(credited), copiedAt, changeCount,
                               clearings, alive = std::move(alive)]() mutable {
            if (alive.lock() && clearings == clearings_) {
                insertPreparedCopy(std::move(copy), credited, copiedAt, changeCount);
            }
        });
    });
}

Uuid ClipboardHistoryStore::insertPreparedCopy(PreparedCopy copy, const std::optional<std::string>& credited,
                                               Date copiedAt, std::int64_t changeCount) {
    recordedCopy_.emplace(changeCount, copy.fingerprint);
    return insertCapturedItem(describeCopy(std::move(copy), deps_.capture.texts, credited, copiedAt));
}

std::optional<Uuid> ClipboardHistoryStore::findMatchingItemID(const std::optional<std::string>& sourceBundleID) {
    std::optional<std::string> credited;
    if (!mayRecord(sourceBundleID, std::nullopt, credited)) {
        return std::nullopt;
    }
    std::optional<std::string> fingerprint;
    if (recordedCopy_ && recordedCopy_->first == deps_.capture.pasteboard.changeCount()) {
        // What was recorded of this very content: it is not read and hashed again.
        fingerprint = recordedCopy_->second;
    } else if (const auto items = deps_.capture.pasteboard.sharedItems(); keptByteCount(*items) <= kLargeCopyBytes) {
        if (const std::optional<PreparedCopy> copy = prepareCopy(*items, deps_.capture.images, kLargestItemBytes)) {
            fingerprint = copy->fingerprint;
        }
    }
    if (!fingerprint) {
        return std::nullopt;
    }
    const auto match = std::ranges::find(items(), *fingerprint, &ClipboardHistoryItem::fingerprint);
    return match == items().end() ? std::nullopt : std::optional(match->id);
}

std::optional<Uuid> ClipboardHistoryStore::refreshFromPasteboard(const std::optional<std::string>& sourceBundleID) {
    if (deps_.capture.pasteboard.changeCount() != lastChangeCount_) {
        return captureIfPasteboardChanged(sourceBundleID);
    }
    if (std::optional<Uuid> existing = findMatchingItemID(sourceBundleID)) {
        return existing;
    }
    return captureCurrentPasteboard(sourceBundleID);
}

Uuid ClipboardHistoryStore::insertCapturedItem(ClipboardHistoryItem captured) {
    const auto payload = std::make_shared<const Payload>(std::exchange(captured.pasteboardItems, {}));
    payloadCache_[captured.payloadID] = payload;

    ClipboardHistoryItem entry = std::move(captured);
    Uuid id;
    Uuid payloadID;
    bool needsPreview = false;
    // Changed where it stands: a full history holds tens of megabytes of text, which a copy of the list would
    // duplicate on the main thread at every copy the user makes.
    items_.modify([&](std::vector<ClipboardHistoryItem>& list) {
        const auto match = std::ranges::find(list, entry.fingerprint, &ClipboardHistoryItem::fingerprint);
        if (match != list.end()) {
            ClipboardHistoryItem merged = std::move(*match);
            list.erase(match);
            payloadCache_.erase(merged.payloadID);
            if (merged.ocrText) {
                entry.ocrText = std::move(merged.ocrText);
            }
            // The content is the same; what the user gave the entry stays with it.
            entry.id = merged.id;
            entry.kind = merged.kind;
            entry.isPinned = merged.isPinned;
            entry.fingerprint = std::move(merged.fingerprint);
            // Equal content makes an equal preview: the one at hand spares decoding the image again.
            if (!entry.imagePreviewData && merged.imagePreviewData) {
                entry = withPreview(std::move(entry), std::move(*merged.imagePreviewData), *payload, deps_.capture);
            }
        }
        id = entry.id;
        payloadID = entry.payloadID;
        needsPreview =
            !entry.imagePreviewData && pasteboardCapture::holdsReadableImage(*payload, deps_.capture.images);
        list.insert(list.begin(), std::move(entry));
        list = prunedAndSorted(std::move(list));
    });

    discardOrphanedState();
    scheduleSave();
    prepareImage(id, payloadID, payload, needsPreview);
    return id;
}

// The payload identifier names this one capture: an entry removed since, or captured again and so previewed
// anew, is not found. Without a preview the image did not decode after all, and the entry must not stay an
// image that shows nothing and pastes nothing but that image.
void ClipboardHistoryStore::applyPreview(const Uuid& payloadID, std::optional<PasteboardData> preview,
                                         const Payload& payload) {
    const auto entry = std::ranges::find(items(), payloadID, &ClipboardHistoryItem::payloadID);
    if (entry == items().end()) {
        return;
    }
    ClipboardHistoryItem changed = preview ? withPreview(*entry, std::move(*preview), payload, deps_.capture)
                                           : withoutReadableImage(*entry, payload, deps_.capture);
    if (changed == *entry) {
        return;
    }
    // Only the entry is changed: a copy of the list would duplicate the whole history's text on the main thread.
    const auto index = static_cast<std::size_t>(entry - items().begin());
    items_.modify([index, &changed](std::vector<ClipboardHistoryItem>& list) { list[index] = std::move(changed); });
    scheduleSave();
}

std::vector<ClipboardHistoryItem> ClipboardHistoryStore::prunedAndSorted(
    std::vector<ClipboardHistoryItem> items) const {
    std::vector<ClipboardHistoryItem> list =
        clipboardHistoryLimits::prunedItems(std::move(items), deps_.settings, deps_.clock.now());
    clipboardHistoryLimits::sortForDisplay(list);
    return list;
}

void ClipboardHistoryStore::enforceLimits() {
    // The limits drop entries and the order moves them, but neither changes one: the limits are tried on what they
    // read of each entry, so that a full history's text is not copied to find that nothing changes.
    std::vector<ClipboardHistoryItem> keys;
    keys.reserve(items().size());
    for (const ClipboardHistoryItem& item : items()) {
        ClipboardHistoryItem& key = keys.emplace_back();
        key.id = item.id;
        key.createdAt = item.createdAt;
        key.lastUsedAt = item.lastUsedAt;
        key.isPinned = item.isPinned;
        key.byteCount = item.byteCount;
    }
    if (std::ranges::equal(prunedAndSorted(std::move(keys)), items(), {}, &ClipboardHistoryItem::id,
                           &ClipboardHistoryItem::id)) {
        return;
    }
    items_.modify([this](std::vector<ClipboardHistoryItem>& list) { list = prunedAndSorted(std::move(list)); });
    discardOrphanedState();
    scheduleSave();
}

}  // namespace orv
