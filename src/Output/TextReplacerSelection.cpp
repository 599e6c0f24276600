#include "Output/TextReplacer.hpp"

#include "Detection/TextRunConversion.hpp"

#include <cmath>
#include <utility>

// Replacing the selection: it is read where the system keeps it apart from the clipboard, once the focused field
// confirms it, or else learned by posting the copy shortcut into the application, and the user's clipboard comes
// back afterwards.

namespace orv {
namespace {

constexpr int kCopyChecks = 12;
constexpr TimeInterval kCopyCheckInterval = 0.005;

// What the user has selected now. The field's own selection says what is selected; the text kept apart from the
// clipboard is what the application itself gives as that text, and is taken only when the two agree. Otherwise
// nothing selected, too long, or unknown.
Task<SelectionReading> confirmedSelection(SelectedTextReading& reading) {
    Task<SelectionReading> readingField = reading.focusedFieldSelection();
    SelectionReading field = co_await std::move(readingField);
    if (field.state != SelectionReading::State::selected) {
        co_return field;
    }
    Task<SelectionReading> readingKept = reading.keptSelection();
    const SelectionReading kept = co_await std::move(readingKept);
    if (kept != field) {
        co_return SelectionReading{};
    }
    co_return field;
}

std::optional<SelectionRefusal> refusalOf(SelectionReading::State state) {
    switch (state) {
        case SelectionReading::State::tooLong: return SelectionRefusal::tooLong;
        case SelectionReading::State::unknown: return SelectionRefusal::unreadable;
        case SelectionReading::State::selected:
        case SelectionReading::State::nothingSelected: break;
    }
    return std::nullopt;
}

}  // namespace

Task<ReplacementResult> TextReplacer::selectionOperation(LayoutDirection direction) {
    if (const auto skip = skipOutcome()) {
        co_return ReplacementResult{*skip, {}, {}, {}, {}};
    }
    if (selectionOverride_) {
        co_return selectionOverride_(direction);
    }
    if (collaborators_.selectedText != nullptr) {
        Task<SelectionReading> reading = confirmedSelection(*collaborators_.selectedText);
        const SelectionReading selection = co_await std::move(reading);
        if (selection.state != SelectionReading::State::selected) {
            co_return ReplacementResult{.outcome = ReplacementOutcome::nothingToReplace,
                                        .conversionDirection = {},
                                        .originalText = {},
                                        .replacementText = {},
                                        .appendedBoundary = {},
                                        .refusal = refusalOf(selection.state)};
        }
        Task<ReplacementResult> replacing = replaceSelectedText(selection.text, direction, std::nullopt);
        co_return co_await std::move(replacing);
    }
    ClipboardManager& clipboard = collaborators_.clipboard;
    PasteboardSnapshot snapshot = selectionClipboardSnapshot();

    const std::int64_t markedChangeCount = clipboard.writeMarkedString("");
    collaborators_.poster.post(hotkeys_.systemCopyHotkey());
    // Where the copy is read from its owner before the change count moves, the wait covers that reading too.
    const int checks = kCopyChecks + static_cast<int>(std::ceil(clipboard.pasteboard().foreignContentDelay() /
                                                                kCopyCheckInterval));
    for (int check = 0; check < checks && clipboard.changeCount() == markedChangeCount; ++check) {
        // A cancelled sleep returns at once; the checks still run, so a copy already made is not missed.
        co_await sleep(collaborators_.scheduler, kCopyCheckInterval);
    }
    const bool copyArrived = clipboard.changeCount() != markedChangeCount;
    // A copy still on its way lands after the wait: one change past the empty marked write is that copy.
    Task<ReplacementResult> replacing = replaceSelectedText(
        clipboard.readString().value_or(""), direction,
        ClipboardToGiveBack{std::move(snapshot), copyArrived ? std::nullopt : std::optional(markedChangeCount + 1)});
    co_return co_await std::move(replacing);
}

Task<ReplacementResult> TextReplacer::replaceSelectedText(std::string selected, LayoutDirection direction,
                                                          std::optional<ClipboardToGiveBack> clipboardTaken) {
    const LayoutDirection resolved = LayoutConverter::resolveDirection(direction, selected);
    // Converted as fixing the last word converts it, so a full stop or comma at the edge stays punctuation
    // unless the word lists read it as a letter.
    const std::string converted = LayoutConverter::convertText(selected, resolved);
    if (selected.empty() || converted == selected) {
        if (clipboardTaken) {
            scheduleSelectionRestore(std::move(clipboardTaken->snapshot), clipboardTaken->lateCopyChangeCount);
        }
        co_return ReplacementResult{ReplacementOutcome::nothingToReplace, {}, {}, {}, {}};
    }

    const bool mayPaste = clipboardTaken.has_value();
    KeyEmitting& keys = collaborators_.keyEmitter;
    const std::uint64_t runsLostBefore = keys.runsLost();
    const MutationStamp started = stamp();
    TypingInParts typing;
    Task<ReplacementConfirmation> mutating = collaborators_.mutator.replaceSelectionTextAsync({
        selected,
        converted,
        [this, converted, mayPaste, &typing] {
            // Typed keys replace a selection in every toolkit; some paste beside it instead, as X11 toolkits may.
            KeyEmitting& keys = collaborators_.keyEmitter;
            if (!mayPaste || !keys.pastes(converted)) {
                typeFirstPart(typing, converted);
                return;
            }
            collaborators_.clipboard.writeMarkedString(converted);
            collaborators_.poster.post(hotkeys_.systemPasteHotkey());
        },
    });
    const ReplacementConfirmation answer = co_await std::move(mutating);
    Task<bool> typingTheRest = typeRemainingParts(typing, started, runsLostBefore);
    const bool typedWhole = co_await std::move(typingTheRest);
    if (clipboardTaken) {
        scheduleSelectionRestore(std::move(clipboardTaken->snapshot), std::nullopt);
    }
    if (typing.refusal) {
        co_return ReplacementResult{ReplacementOutcome::failed, {}, {}, {}, {}, typing.refusal};
    }

    ReplacementResult result{ReplacementOutcome::unverified, resolved, selected, converted, std::nullopt};
    switch (answer) {
        case ReplacementConfirmation::confirmed: result.outcome = ReplacementOutcome::replaced; break;
        case ReplacementConfirmation::notConfirmed: result.outcome = ReplacementOutcome::failed; break;
        case ReplacementConfirmation::unavailable: result.outcome = ReplacementOutcome::unverified; break;
    }
    // Keys dropped unsent left the selection as it was, or the text cut short: no fix was made.
    co_await keys.runsSettled();
    if (!typedWhole || keys.runsLost() != runsLostBefore) {
        co_return ReplacementResult{ReplacementOutcome::failed, {}, {}, {}, {}};
    }
    co_return result;
}

PasteboardSnapshot TextReplacer::selectionClipboardSnapshot() {
    PasteboardSnapshot snapshot = collaborators_.clipboard.snapshot();
    if (ClipboardManager::containsTransientMarker(snapshot)) {
        // The pasteboard still holds a typed-word paste of ours; the user's clipboard is the one kept for it.
        if (auto pending = pasteCoordinator_.pendingUserSnapshot()) {
            return *pending;
        }
        return snapshot;
    }
    // The user's own clipboard is kept for a typed-word paste that starts before this restore runs: that
    // paste's marked write makes this restore stand down, and its own restore must bring the clipboard back.
    pasteCoordinator_.setPendingUserSnapshot(snapshot);
    return snapshot;
}

void TextReplacer::scheduleSelectionRestore(PasteboardSnapshot snapshot,
                                            std::optional<std::int64_t> lateCopyChangeCount) {
    const std::int64_t expected = collaborators_.clipboard.changeCount();
    collaborators_.mainQueue.asyncAfter(pasteCoordinator_.settleDelay(),
                                        [this, alive = std::weak_ptr<const bool>(alive_),
                                         snapshot = std::move(snapshot), expected, lateCopyChangeCount] {
                                            if (!alive.lock()) {
                                                return;
                                            }
                                            const std::int64_t now = collaborators_.clipboard.changeCount();
                                            if (now == expected || now == lateCopyChangeCount) {
                                                collaborators_.clipboard.restore(snapshot);
                                            }
                                        });
}

}  // namespace orv
