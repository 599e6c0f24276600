#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Clipboard/ClipboardManager.hpp"
#include "Clipboard/RunningApplication.hpp"
#include "Clipboard/SystemShortcutPosting.hpp"
#include "Platform/Pasteboard.hpp"
#include "Settings/Hotkey.hpp"
#include "Support/MainQueue.hpp"
#include "Support/Scheduler.hpp"
#include "Support/Signal.hpp"
#include "Support/Task.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// Pastes a clipboard history item into the application the user was working in: writes it to the
// pasteboard, brings the target to the front, waits until it really is in front and posts the paste
// shortcut. When the target never comes to the front, the user's pasteboard from before is put back and
// the system beeps. A pasteboard that could not be given back whole is written only once the target is in
// front, so that it is never taken for a paste that does not happen. Main thread only.
class ClipboardPasteDelivery {
public:
    // Brings the application to the front; false when the system refuses.
    using ActivateTarget = std::function<bool(const RunningApplication&)>;

    struct Collaborators {
        Pasteboard& pasteboard;
        SystemShortcutPosting& poster;
        // Brings the program up to date with the keys the user typed, and holds the keys typed from then on until
        // the hold ends, so that they reach the target after the paste; an empty hold when nothing could be held.
        // The key that chose the item may have reached the program's own window before the program's watch of the
        // keyboard: still unread there, it would count as typed after the decision to paste, and the paste would be
        // dropped as one overtaken by the user's typing.
        std::function<Subscription()> holdUsersKeys;
        const FrontmostAppProviding& frontmost;
        ActivateTarget activateTarget;
        std::function<void()> beep;
        MainQueue& mainQueue;
        Scheduler& scheduler;
    };

    // Between two looks at whether the target has come to the front, and how many looks after the first.
    static constexpr double kRetryDelay = 0.03;
    static constexpr int kMaxAttempts = 8;

    explicit ClipboardPasteDelivery(Collaborators collaborators);
    ~ClipboardPasteDelivery();
    ClipboardPasteDelivery(const ClipboardPasteDelivery&) = delete;
    ClipboardPasteDelivery& operator=(const ClipboardPasteDelivery&) = delete;

    // Writes the items (or, with none, the fallback text as plain text) and pastes them into the target with
    // the shortcut. onPasteboardWrite runs after each of the delivery's writes to the pasteboard, so that a
    // pasteboard watcher can take them for the program's own.
    void deliver(const std::vector<ClipboardHistoryStoredPasteboardItem>& items,
                 const std::optional<std::string>& fallbackText, const RunningApplication& target,
                 const Hotkey& shortcut, std::function<void()> onPasteboardWrite);

private:
    // What a delivery writes only once its target is in front, and the change count that must still be the
    // pasteboard's then.
    struct WriteWhenInFront {
        PasteboardSnapshot items;
        std::optional<std::string> fallbackText;
        std::int64_t changeCount = 0;
    };
    // One delivery as its retries carry it.
    struct Attempt {
        std::uint64_t generation = 0;
        RunningApplication target;
        Hotkey shortcut;
        // The user's pasteboard from before the first delivery still pending.
        PasteboardSnapshot snapshot;
        std::function<void()> onPasteboardWrite;
        // From the start of the delivery to its end.
        Subscription usersKeysHeld;
        // None: the items were written at the start, and the snapshot goes back if the paste never happens.
        std::optional<WriteWhenInFront> writeWhenInFront = std::nullopt;
    };
    enum class Outcome { finished, waiting };

    void writeItems(const PasteboardSnapshot& items, const std::optional<std::string>& fallbackText);
    Outcome check(const Attempt& attempt);
    void giveUp(const Attempt& attempt);
    void dropSnapshot();
    static Task<void> retry(ClipboardPasteDelivery* delivery, std::weak_ptr<bool> alive, Scheduler& scheduler,
                            Attempt attempt);

    Collaborators collaborators_;
    ClipboardManager clipboard_;
    std::uint64_t deliveryGeneration_ = 0;
    // Set and cleared together: the user's pasteboard and the change count the pending delivery's write left.
    std::optional<PasteboardSnapshot> rootSnapshot_;
    std::optional<std::int64_t> rootSnapshotChangeCount_;
    // Retries hold this weakly and end once the delivery is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orv
