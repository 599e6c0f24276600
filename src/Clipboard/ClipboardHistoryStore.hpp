#pragma once

#include "Clipboard/ClipboardHistoryFiles.hpp"
#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Clipboard/ClipboardHistoryPersistenceWriter.hpp"
#include "Clipboard/ClipboardImagePreparer.hpp"
#include "Clipboard/RunningApplication.hpp"
#include "Clipboard/HistoryItemCapture.hpp"
#include "Settings/ClipboardHistorySettingsProviding.hpp"
#include "Support/SerialQueue.hpp"
#include "Support/Signal.hpp"
#include "Support/Task.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace orv {

class ApplicationActivations;
class ClipboardTextRecognizing;
class ClockProtocol;
class MainQueue;
class Scheduler;

// What asking to pin or unpin an entry did.
enum class PinChange { pinned, unpinned, refusedAtPinLimit, notFound };

// The clipboard history: notices copies by polling the pasteboard's change count and by a second look when
// the user switches applications, keeps one entry per content, applies the limits, and keeps the list, the
// payloads and the files consistent. The published list carries no payload bytes; those live in a cache and
// in the payload files, written off the main thread. Main thread only.
class ClipboardHistoryStore {
public:
    using Payload = std::vector<ClipboardHistoryStoredPasteboardItem>;

    static constexpr TimeInterval kPollingInterval = 0.45;
    // A copy keeping more bytes than this is copied and hashed on a thread of its own: on the main thread a
    // photo's megabytes would hold every window and key up for tens of milliseconds.
    static constexpr std::int64_t kLargeCopyBytes = 256 * 1024;

    // Hands a paste over to the delivery: the payload, the text to paste when it is empty, the target, the
    // paste shortcut, and what to run after each of the delivery's writes to the pasteboard.
    using DeliverPaste =
        std::function<void(const Payload& payload, const std::optional<std::string>& fallbackText,
                           const RunningApplication& target, const Hotkey& shortcut, std::function<void()> onWrite)>;

    using ArchivesOverFiles =
        std::function<std::unique_ptr<ClipboardHistoryArchives>(std::unique_ptr<ClipboardHistoryFiles>)>;

    struct Dependencies {
        const ClipboardHistorySettingsProviding& settings;
        std::function<std::set<std::string>()> excludedBundleIDs;
        HistoryCapture capture;
        // None keeps the history in memory only.
        std::optional<ClipboardHistoryPersistence> persistence;
        // None: images are kept without their text.
        ClipboardTextRecognizing* recognizer = nullptr;
        DeliverPaste deliverPaste;
        std::function<void()> beep;
        // True when the current context must not be recorded (secure input, an excluded application...).
        std::function<bool()> shouldSkipContext;
        std::function<std::optional<std::string>()> frontmostBundleID;
        const ClockProtocol& clock;
        Scheduler& scheduler;
        MainQueue& mainQueue;
        ApplicationActivations& activations;
        // What the saves are written through, made of the history files as read at the start; those files
        // themselves when not given.
        ArchivesOverFiles archives = nullptr;
    };

    // Reads the history file; its inline payloads move into the cache and are saved to their own files.
    explicit ClipboardHistoryStore(Dependencies dependencies);
    // Returns once every change made so far has been written, as the program ends.
    ~ClipboardHistoryStore();
    ClipboardHistoryStore(const ClipboardHistoryStore&) = delete;
    ClipboardHistoryStore& operator=(const ClipboardHistoryStore&) = delete;

    const std::vector<ClipboardHistoryItem>& items() const { return items_.get(); }
    [[nodiscard]] Subscription subscribe(std::function<void(const std::vector<ClipboardHistoryItem>&)> onChange) {
        return items_.subscribe(std::move(onChange));
    }
    std::vector<ClipboardHistoryItem> pinnedItems() const;
    std::vector<ClipboardHistoryItem> recentItems() const;

    // Watching starts from the pasteboard as it is now: copies made while stopped are not recorded.
    void start();
    void stop();
    bool isStarted() const { return timer_ != nullptr; }

    // Records the pasteboard's content, credited to the source or else the frontmost application. With no
    // skip flag the context decides. The identifier of the entry that holds it, even when the limits have
    // just dropped that entry; none when the copy may not or cannot be recorded, or is large: such a copy's
    // entry is made away from the main thread and joins the list when it is ready.
    std::optional<Uuid> captureCurrentPasteboard(const std::optional<std::string>& sourceBundleID,
                                                 std::optional<bool> skip = std::nullopt);
    // The entry holding what the pasteboard holds now; records nothing. A large copy is found only once its
    // entry has been made.
    std::optional<Uuid> findMatchingItemID(const std::optional<std::string>& sourceBundleID);
    // Before a history view opens: the entry for the pasteboard's content, recording it when it is new.
    std::optional<Uuid> refreshFromPasteboard(const std::optional<std::string>& sourceBundleID);
    // What a poll does, but credited to the source: records the pasteboard's content only when it changed
    // since last seen. None when it did not change or may not be recorded.
    std::optional<Uuid> captureIfPasteboardChanged(const std::optional<std::string>& sourceBundleID);
    // Merges with the entry of equal content, which keeps its identifier, pin and recognised text. An image's
    // preview and text are made off the main thread, of one decoding, and join the entry when they are ready.
    Uuid insertCapturedItem(ClipboardHistoryItem item);

    // Applies the limits after a change of settings; publishes and saves only when something changed.
    void enforceLimits();

    // Pastes the entry, or the current one with the same content, into the target and makes it the most
    // recently used. Without a target the system beeps.
    void pasteItem(const ClipboardHistoryItem& item, const std::optional<RunningApplication>& target);
    // Pinning beyond the pin limit is refused rather than letting the limit drop an entry.
    PinChange togglePin(const Uuid& id);
    void removeItem(const ClipboardHistoryItem& item);
    void clearRecentItems();
    void clearAllItems();

    // The entry's payload from the cache, else from its file; empty when neither has it.
    Payload payloadItems(const ClipboardHistoryItem& item);
    // Recognises the text of every stored image that has none yet.
    void scheduleMissingTextRecognition();
    bool isRecognizing(const Uuid& id) const { return ocrTasks_.contains(id); }

    // Takes the pasteboard's current change count as seen, so the program's own writes are not recorded.
    void syncChangeCount();

    // Blocks until what the store has handed to its threads so far is done: the saves on disk, the images decoded
    // and the large copies made into entries, those two on the main queue, which applies and lists them. For tests
    // and tools, which must know when the threads are done; the program never waits for them.
    void waitForBackgroundWork();

private:
    void schedulePoll();
    void handleActivation(const std::string& activatedBundleID);
    bool mayRecord(const std::optional<std::string>& sourceBundleID, std::optional<bool> skip,
                   std::optional<std::string>& creditedBundleID) const;
    // Makes the entry of the large copy on the copy queue and lists it when it is ready.
    void captureAway(std::shared_ptr<const std::vector<PasteboardItem>> items, std::optional<std::string> credited);
    // Lists a copy made into an entry, and remembers it as the one the pasteboard holds at `changeCount`.
    Uuid insertPreparedCopy(PreparedCopy copy, const std::optional<std::string>& credited, Date copiedAt,
                            std::int64_t changeCount);
    std::vector<ClipboardHistoryItem> prunedAndSorted(std::vector<ClipboardHistoryItem> items) const;
    void applyPreview(const Uuid& payloadID, std::optional<PasteboardData> preview, const Payload& payload);

    void scheduleSave();
    void submitSave();
    ClipboardHistorySnapshot saveSnapshot();
    // The changes that waited for the writer are saved once it is free.
    void saveWhatWaited();
    // The payload as `payloadItems()` finds it, without copying it.
    std::shared_ptr<const Payload> sharedPayload(const ClipboardHistoryItem& item);
    // An image without text and no recognition of it running, with a recognizer to run one.
    bool awaitsTextRecognition(const ClipboardHistoryItem& item) const;
    // The same of the listed entry `id`; false when it is not listed.
    bool needsTextRecognition(const Uuid& id) const;
    void discardOrphanedState();
    void cancelRecognition(const Uuid& id);
    // Decodes the entry's image for its preview when asked, and for its text when it has none yet.
    void prepareImage(const Uuid& id, const Uuid& payloadID, std::shared_ptr<const Payload> payload, bool needsPreview);
    Task<void> useImage(std::weak_ptr<bool> alive, Uuid id, Uuid payloadID, std::shared_ptr<const Payload> payload,
                        ClipboardImagePreparer::Answer answer, ClipboardImages::Uses uses);
    // `text` is none when nothing was read: the recognition was cancelled, or the picture holds no text.
    void applyRecognizedText(const Uuid& id, const std::optional<std::string>& text, bool cancelled);

    Dependencies deps_;
    Observable<std::vector<ClipboardHistoryItem>> items_;
    std::unique_ptr<ClipboardHistoryPersistenceWriter> writer_;
    std::shared_ptr<Cancellable> timer_;
    Subscription activationObserver_;
    // The application in front as last seen: the one a copy is credited to when the user leaves it.
    std::optional<std::string> lastFrontmostBundleID_;
    std::int64_t lastChangeCount_ = 0;
    // The content last recorded: the change count at which the pasteboard held it, and its fingerprint.
    std::optional<std::pair<std::int64_t, std::string>> recordedCopy_;
    // Moves on with every clear, so that a copy made into an entry across one is not listed after it.
    std::uint64_t clearings_ = 0;
    std::int64_t saveGeneration_ = 0;
    // Changes made while a save was being written, which the next save takes.
    bool saveWanted_ = false;
    // The entries as the last save took them, by identifier.
    std::map<Uuid, std::shared_ptr<const ClipboardHistoryItem>> savedEntries_;
    SharedClipboardHistoryPayloads payloadCache_;
    std::map<Uuid, TaskHandle> ocrTasks_;
    // Pictures read in this run that showed no text. Every search keystroke asks for the pictures still without
    // text, and reading one again would find none again; a new copy of it is read again.
    std::set<Uuid> readWithoutText_;
    ClipboardImagePreparer imagePreparer_{deps_.capture.images, deps_.mainQueue};
    // After what its work reads, so that it stops first.
    SerialQueue copyQueue_{"com.orvelandis.clipboard-copies", SerialQueue::Priority::utility};
    // Timer firings, activations and recognitions that outlive the store hold this weakly.
    std::shared_ptr<bool> liveness_ = std::make_shared<bool>(true);
};

}  // namespace orv
