#include "Clipboard/ClipboardRestoreCoordinator.hpp"

#include "Support/MainQueue.hpp"

#include <utility>

namespace orv {

ClipboardRestoreCoordinator::ClipboardRestoreCoordinator(ClipboardManager& clipboard, MainQueue& mainQueue)
    : ClipboardRestoreCoordinator(clipboard, kDefaultSettleDelay,
                                  [&mainQueue](double delaySeconds, std::function<void()> work) {
                                      mainQueue.asyncAfter(delaySeconds, std::move(work));
                                  }) {}

ClipboardRestoreCoordinator::ClipboardRestoreCoordinator(ClipboardManager& clipboard, double settleDelay,
                                                         Schedule schedule)
    : clipboard_(clipboard), settleDelay_(settleDelay), schedule_(std::move(schedule)) {}

void ClipboardRestoreCoordinator::prepareForProgrammaticPaste() {
    PasteboardSnapshot snapshot = clipboard_.snapshot();
    if (!ClipboardManager::containsTransientMarker(snapshot)) {
        pendingUserSnapshot_ = std::move(snapshot);
    }
}

void ClipboardRestoreCoordinator::scheduleRestore(std::int64_t expectedChangeCount) {
    schedule_(settleDelay_, [this, alive = std::weak_ptr(liveness_), expectedChangeCount] {
        if (alive.lock()) {
            restoreIfUnchanged(expectedChangeCount);
        }
    });
}

void ClipboardRestoreCoordinator::restoreIfUnchanged(std::int64_t expectedChangeCount) {
    if (clipboard_.changeCount() != expectedChangeCount) {
        return;
    }
    // With nothing pending the pasteboard still holds only the program's own text, which the user never
    // copied: it goes, rather than staying for the user's next paste.
    clipboard_.restore(std::exchange(pendingUserSnapshot_, std::nullopt).value_or(PasteboardSnapshot{}));
}

}  // namespace orv
