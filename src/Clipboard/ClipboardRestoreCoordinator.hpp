#pragma once

#include "Clipboard/ClipboardManager.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace orv {

class MainQueue;

// Keeps the user's pasteboard across the program's own pastes and gives it back once they have settled,
// unless someone wrote to the pasteboard in the meantime. The order for one paste: prepareForProgrammaticPaste(),
// ClipboardManager::writeMarkedString(), post the paste shortcut, scheduleRestore() with the written count.
// Main thread only.
class ClipboardRestoreCoordinator {
public:
    // Runs the work once, after the delay in seconds.
    using Schedule = std::function<void(double delaySeconds, std::function<void()> work)>;

    // Long enough for the frontmost application to have read the pasteboard for the paste.
    static constexpr double kDefaultSettleDelay = 0.9;

    // Restores on the main queue.
    ClipboardRestoreCoordinator(ClipboardManager& clipboard, MainQueue& mainQueue);
    ClipboardRestoreCoordinator(ClipboardManager& clipboard, double settleDelay, Schedule schedule);

    ClipboardManager& clipboard() const { return clipboard_; }
    double settleDelay() const { return settleDelay_; }

    // The user's pasteboard from before the first of the program's writes not yet restored.
    const std::optional<PasteboardSnapshot>& pendingUserSnapshot() const { return pendingUserSnapshot_; }
    void setPendingUserSnapshot(std::optional<PasteboardSnapshot> snapshot) {
        pendingUserSnapshot_ = std::move(snapshot);
    }

    // Remembers the pasteboard as the user's, unless it still holds an earlier write of the program's: then
    // the user's snapshot taken before that write stays.
    void prepareForProgrammaticPaste();
    // After the settle delay, restoreIfUnchanged() with the count the program's write left.
    void scheduleRestore(std::int64_t expectedChangeCount);
    // Puts the pending snapshot back and forgets it, when nobody has written since the program's write.
    // With nothing pending the pasteboard is emptied.
    void restoreIfUnchanged(std::int64_t expectedChangeCount);

private:
    ClipboardManager& clipboard_;
    double settleDelay_;
    Schedule schedule_;
    std::optional<PasteboardSnapshot> pendingUserSnapshot_;
    // Restores scheduled earlier hold this weakly and are dropped once the coordinator is gone.
    std::shared_ptr<bool> liveness_ = std::make_shared<bool>(true);
};

}  // namespace orv
