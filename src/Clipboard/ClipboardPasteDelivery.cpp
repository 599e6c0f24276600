#include "Clipboard/ClipboardPasteDelivery.hpp"

#include <utility>

namespace orv {
namespace {

PasteboardSnapshot pasteboardItems(const std::vector<ClipboardHistoryStoredPasteboardItem>& items) {
    PasteboardSnapshot snapshot;
    for (const ClipboardHistoryStoredPasteboardItem& item : items) {
        PasteboardItem& written = snapshot.emplace_back();
        for (const ClipboardHistoryTypeData& pair : item.types) {
            written.push_back({pair.rawType, pair.data});
        }
    }
    return snapshot;
}

}  // namespace

ClipboardPasteDelivery::ClipboardPasteDelivery(Collaborators collaborators)
    : collaborators_(std::move(collaborators)), clipboard_(collaborators_.pasteboard) {}

ClipboardPasteDelivery::~ClipboardPasteDelivery() = default;

void ClipboardPasteDelivery::deliver(const std::vector<ClipboardHistoryStoredPasteboardItem>& items,
                                     const std::optional<std::string>& fallbackText, const RunningApplication& target,
                                     const Hotkey& shortcut, std::function<void()> onPasteboardWrite) {
    // The user sees the choice made and types on: those keys belong after the paste, however long the target takes.
    Subscription usersKeysHeld = collaborators_.holdUsersKeys();
    const std::uint64_t generation = ++deliveryGeneration_;
    Attempt attempt{generation, target, shortcut, {}, std::move(onPasteboardWrite), std::move(usersKeysHeld)};
    if (!collaborators_.pasteboard.givesBackWhole()) {
        // The user's clipboard could not be given back as its owner offers it: the item is written only once the
        // target is in front, and a paste that never happens leaves the clipboard as it was.
        dropSnapshot();
        attempt.writeWhenInFront = WriteWhenInFront{pasteboardItems(items), fallbackText, clipboard_.changeCount()};
    } else {
        // While the pasteboard still holds an earlier delivery's write, the user's pasteboard is the one from before
        // it.
        const bool earlierWriteStillThere =
            rootSnapshot_ && (!rootSnapshotChangeCount_ || clipboard_.changeCount() == *rootSnapshotChangeCount_);
        if (!earlierWriteStillThere) {
            rootSnapshot_ = clipboard_.snapshot();
            rootSnapshotChangeCount_ = clipboard_.changeCount();
        }
        attempt.snapshot = *rootSnapshot_;
        writeItems(pasteboardItems(items), fallbackText);
        rootSnapshotChangeCount_ = clipboard_.changeCount();
        attempt.onPasteboardWrite();
    }

    if (!collaborators_.activateTarget(target)) {
        giveUp(attempt);
        return;
    }
    if (check(attempt) == Outcome::waiting) {
        startTask(collaborators_.mainQueue, retry(this, alive_, collaborators_.scheduler, std::move(attempt)));
    }
}

void ClipboardPasteDelivery::writeItems(const PasteboardSnapshot& items,
                                        const std::optional<std::string>& fallbackText) {
    if (!items.empty() || !fallbackText) {
        clipboard_.restore(items);
        return;
    }
    collaborators_.pasteboard.clearContents();
    collaborators_.pasteboard.writeItems(
        {{{std::string(Pasteboard::kPlainTextType), PasteboardData(fallbackText->begin(), fallbackText->end())}}});
}

ClipboardPasteDelivery::Outcome ClipboardPasteDelivery::check(const Attempt& attempt) {
    if (attempt.generation != deliveryGeneration_) {
        // A newer delivery owns the pasteboard and the snapshot now.
        return Outcome::finished;
    }
    const std::optional<std::int64_t> expectedChangeCount =
        attempt.writeWhenInFront ? std::optional(attempt.writeWhenInFront->changeCount) : rootSnapshotChangeCount_;
    if (!expectedChangeCount || clipboard_.changeCount() != *expectedChangeCount) {
        // Someone else wrote to the pasteboard meanwhile; theirs stays.
        dropSnapshot();
        collaborators_.beep();
        return Outcome::finished;
    }
    const std::optional<RunningApplication> frontmost = collaborators_.frontmost.frontmostApplication();
    if (frontmost && frontmost->processIdentifier == attempt.target.processIdentifier) {
        // Nothing held since the start: the program catches up with the keyboard right before the shortcut instead.
        const Subscription catchUp = attempt.usersKeysHeld.isActive() ? Subscription() : collaborators_.holdUsersKeys();
        if (attempt.writeWhenInFront) {
            writeItems(attempt.writeWhenInFront->items, attempt.writeWhenInFront->fallbackText);
            attempt.onPasteboardWrite();
        }
        collaborators_.poster.post(attempt.shortcut);
        dropSnapshot();
        return Outcome::finished;
    }
    return Outcome::waiting;
}

void ClipboardPasteDelivery::giveUp(const Attempt& attempt) {
    if (attempt.generation != deliveryGeneration_) {
        return;
    }
    if (!attempt.writeWhenInFront) {
        clipboard_.restore(attempt.snapshot);
        attempt.onPasteboardWrite();
    }
    dropSnapshot();
    collaborators_.beep();
}

void ClipboardPasteDelivery::dropSnapshot() {
    rootSnapshot_.reset();
    rootSnapshotChangeCount_.reset();
}

Task<void> ClipboardPasteDelivery::retry(ClipboardPasteDelivery* delivery, std::weak_ptr<bool> alive,
                                         Scheduler& scheduler, Attempt attempt) {
    for (int tries = 0; tries < kMaxAttempts; ++tries) {
        co_await sleep(scheduler, kRetryDelay);
        if (alive.expired() || delivery->check(attempt) == Outcome::finished) {
            co_return;
        }
    }
    delivery->giveUp(attempt);
}

}  // namespace orv
