#include "Output/TextReplacer.hpp"

#include "Settings/BuiltInAppRules.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <utility>

namespace orv {
namespace {

// How long a replacement waits for the focus to be known, polling.
constexpr TimeInterval kFocusAnswerPollInterval = 0.005;
constexpr int kFocusAnswerPolls = 100;

bool isWhitespaceCharacter(const std::string& character) {
    const auto first = unicode::firstScalar(character);
    // Line breaks are White_Space too; they are what a boundary of Return is made of.
    return first && unicode::isWhiteSpace(*first);
}

bool isAllSpaces(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// A word with whitespace in it is not one the user just typed, and a boundary of anything but whitespace is
// not where it ended; the limit bounds the Backspaces sent.
bool hasTypedWordShape(const std::string& word, const std::optional<std::string>& boundary) {
    if (word.empty()) {
        return true;
    }
    const auto characters = unicode::graphemes(word);
    if (std::any_of(characters.begin(), characters.end(), isWhitespaceCharacter)) {
        return false;
    }
    if (!boundary) {
        return characters.size() <= TextReplacer::kMaximumTypedCharacters;
    }
    const auto boundaryCharacters = unicode::graphemes(*boundary);
    if (!std::all_of(boundaryCharacters.begin(), boundaryCharacters.end(), isWhitespaceCharacter)) {
        return false;
    }
    return unicode::graphemeCount(word + *boundary) <= TextReplacer::kMaximumTypedCharacters;
}

ReplacementResult bareResult(ReplacementOutcome outcome) {
    return ReplacementResult{outcome, {}, {}, {}, {}};
}

}  // namespace

TextReplacer::TextReplacer(Collaborators collaborators)
    : collaborators_(collaborators),
      hotkeys_(collaborators.hotkeys ? *collaborators.hotkeys : defaultHotkeys_),
      pasteCoordinator_(collaborators.clipboard, collaborators.mainQueue) {}

Task<ReplacementResult> TextReplacer::replaceTypedWord(std::string word, std::string replacement,
                                                       std::optional<LayoutDirection> direction,
                                                       std::optional<std::string> boundary, bool allowUnverified,
                                                       LayoutSwitch switchLayout) {
    // Stamped here, not when the task first runs: keys typed in between have moved the text on.
    return typedWordInQueue(stamp(), TypedWord{std::move(word), std::move(replacement), std::move(boundary)}, direction,
                            allowUnverified, std::move(switchLayout));
}

Task<ReplacementResult> TextReplacer::typedWordInQueue(MutationStamp stamp, TypedWord typed,
                                                       std::optional<LayoutDirection> direction, bool allowUnverified,
                                                       LayoutSwitch switchLayout) {
    // Temporaries stay out of co_await expressions: GCC 12 destroys some of them twice there.
    Task<ReplacementResult> queued =
        runInQueue(std::move(stamp), [this, typed = std::move(typed), direction, allowUnverified, switchLayout] {
            return typedWordOperation(typed, direction, allowUnverified, switchLayout);
        });
    co_return co_await std::move(queued);
}

Task<ReplacementResult> TextReplacer::replaceSelection(LayoutDirection direction) {
    Task<ReplacementResult> queued = runInQueue(stamp(), [this, direction] { return selectionOperation(direction); });
    co_return co_await std::move(queued);
}

Task<ReplacementResult> TextReplacer::runInQueue(MutationStamp stamp, Operation operation) {
    const std::weak_ptr<const bool> alive = alive_;
    ++queuedMutationCount_;
    TurnDone predecessor = std::exchange(mutationTail_, std::make_shared<Completion<bool>>());
    Completion<ReplacementResult> result;
    auto resultArrives = result.value();
    // The turn runs as a task of its own, so that cancelling the caller only stops a turn not yet begun or
    // still waiting, and the chain behind it goes on either way.
    const CancellationToken turnToken;
    startTask(collaborators_.mainQueue,
              runTurn(alive, std::move(predecessor), mutationTail_, std::move(stamp), std::move(operation),
                      std::move(result)),
              turnToken);
    const CancellationToken callerToken = co_await currentCancellationToken();
    const Subscription forwardCancel = callerToken.onCancel([turnToken] { turnToken.cancel(); });
    ReplacementResult outcome = co_await resultArrives;
    if (alive.lock()) {
        --queuedMutationCount_;
    }
    co_return outcome;
}

Task<void> TextReplacer::runTurn(std::weak_ptr<const bool> alive, TurnDone predecessor, TurnDone done,
                                 MutationStamp stamp, Operation operation, Completion<ReplacementResult> result) {
    if (predecessor) {
        co_await predecessor->value();
    }
    ReplacementResult outcome = bareResult(ReplacementOutcome::failed);
    if (alive.lock()) {
        co_await awaitFocusAnswer(alive, stamp.generation);
    }
    if (alive.lock()) {
        collaborators_.keyEmitter.catchUpWithTyping();
    }
    // The user typed on or another application came to the front: the text this was meant for has moved.
    const bool stale = !alive.lock() || mutationContextGeneration_ != stamp.generation ||
                       collaborators_.appRules.frontmostBundleID() != stamp.bundleID;
    if (!(co_await cancellationRequested()) && !stale) {
        Task<ReplacementResult> operating = operation();
        outcome = co_await std::move(operating);
    }
    result.complete(std::move(outcome));
    done->complete(true);
}

Task<void> TextReplacer::awaitFocusAnswer(std::weak_ptr<const bool> alive, std::uint64_t generation) {
    // A focus still being looked up may be a password field. The turn waits for the answer before it catches up
    // with the user, but not past the user's next key, which makes it stale, nor for long: without an answer the
    // text is left as typed, as in a password field.
    bool waited = false;
    for (int poll = 0; poll < kFocusAnswerPolls && mutationContextGeneration_ == generation &&
                       collaborators_.appRules.isSecureFieldAnswerPending();
         ++poll) {
        if (!co_await sleep(collaborators_.scheduler, kFocusAnswerPollInterval) || !alive.lock()) {
            co_return;
        }
        waited = true;
    }
    if (waited) {
        // A "not a secure field" cached while the answer was on its way was none.
        collaborators_.appRules.invalidateNegativeSecureFieldCache();
    }
}

bool TextReplacer::replaceLastCharacter(std::string_view text) {
    if (queuedMutationCount_ != 0 || skipOutcome()) {
        return false;
    }
    KeyEmitting& keys = collaborators_.keyEmitter;
    keys.sendAsOneRun([&keys, text] {
        keys.pressBackspace();
        keys.type(text);
    });
    return true;
}

std::optional<ReplacementOutcome> TextReplacer::skipOutcome() {
    if (!collaborators_.appRules.shouldSkipCurrentContext() && !collaborators_.appRules.isSecureFieldAnswerPending()) {
        return std::nullopt;
    }
    return collaborators_.appRules.isSecureInputActive() ? ReplacementOutcome::skippedSecureInput
                                                         : ReplacementOutcome::skippedBlacklisted;
}

Task<ReplacementResult> TextReplacer::typedWordOperation(TypedWord typed, std::optional<LayoutDirection> direction,
                                                         bool allowUnverified, LayoutSwitch switchLayout) {
    if (const auto skip = skipOutcome()) {
        co_return bareResult(*skip);
    }
    if (!hasTypedWordShape(typed.word, typed.boundary)) {
        co_return bareResult(ReplacementOutcome::failed);
    }
    const std::string typedText = typed.word + typed.boundary.value_or("");
    if (typedText.empty() || typed.replacement.empty()) {
        co_return bareResult(ReplacementOutcome::nothingToReplace);
    }
    ReplacementResult result{ReplacementOutcome::unverified, direction, typed.word, typed.replacement, typed.boundary};
    KeyEmitting& keys = collaborators_.keyEmitter;
    const std::uint64_t runsLostBefore = keys.runsLost();
    const auto layoutSwitched = std::make_shared<bool>(false);
    std::function<void()> switchBehindKeys;
    if (switchLayout) {
        switchBehindKeys = [switchLayout, layoutSwitched] { *layoutSwitched = switchLayout(); };
    }
    if (typed.boundary && allowUnverified) {
        // Their fields take neither Accessibility writes nor pastes reliably; the space stays where it is.
        if (!typed.boundary->empty() && isAllSpaces(*typed.boundary) &&
            BuiltInAppRules::isKeystrokeReplacementApp(collaborators_.appRules.frontmostBundleID())) {
            replaceKeyByKey(typed, switchBehindKeys);
            co_await keys.runsSettled();
            result.layoutSwitched = *layoutSwitched;
            co_return keys.runsLost() == runsLostBefore ? result : bareResult(ReplacementOutcome::failed);
        }
        // After Return or Tab the text may have gone (a message sent, a field left): only a verified write counts.
        allowUnverified = isAllSpaces(*typed.boundary);
    }
    const std::size_t typedCount = unicode::graphemeCount(typedText);
    Task<ReplacementConfirmation> performing = performTypedReplacementAsync(
        typed, allowUnverified,
        [this, typedCount, typed, switchBehindKeys] { typeByKeys(typedCount, typed, switchBehindKeys); });
    const ReplacementConfirmation answer = co_await std::move(performing);
    switch (answer) {
        case ReplacementConfirmation::confirmed: result.outcome = ReplacementOutcome::replaced; break;
        case ReplacementConfirmation::notConfirmed: result.outcome = ReplacementOutcome::indeterminate; break;
        case ReplacementConfirmation::unavailable:
            result.outcome = allowUnverified ? ReplacementOutcome::unverified : ReplacementOutcome::failed;
            break;
    }
    // Keys dropped unsent left the word as typed, whatever else was tried.
    co_await keys.runsSettled();
    result.layoutSwitched = *layoutSwitched;
    co_return keys.runsLost() == runsLostBefore ? result : bareResult(ReplacementOutcome::failed);
}

ReplacementConfirmation TextReplacer::performTypedReplacement(const TypedWord& typed, bool allowUnverified,
                                                              const std::function<void()>& keystrokeFallback) {
    if (collaborators_.keyEmitter.bypassesAccessibility()) {
        if (!allowUnverified) {
            return ReplacementConfirmation::unavailable;
        }
        keystrokeFallback();
        return ReplacementConfirmation::confirmed;
    }
    return collaborators_.mutator.replaceTypedText(mutatorRequest(typed, allowUnverified, keystrokeFallback));
}

Task<ReplacementConfirmation> TextReplacer::performTypedReplacementAsync(TypedWord typed, bool allowUnverified,
                                                                         std::function<void()> keystrokeFallback) {
    if (collaborators_.keyEmitter.bypassesAccessibility()) {
        co_return performTypedReplacement(typed, allowUnverified, keystrokeFallback);
    }
    Task<ReplacementConfirmation> mutating =
        collaborators_.mutator.replaceTypedTextAsync(mutatorRequest(typed, allowUnverified, keystrokeFallback));
    co_return co_await std::move(mutating);
}

TypedTextReplacement TextReplacer::mutatorRequest(const TypedWord& typed, bool allowUnverified,
                                                  const std::function<void()>& keystrokeFallback) {
    return TypedTextReplacement{
        typed.word,
        typed.replacement,
        typed.boundary,
        allowUnverified,
        [this, typed, keystrokeFallback] { eraseAndPaste(typed, keystrokeFallback); },
        [this](const std::string& text) { pasteKeepingClipboard(text); },
    };
}

void TextReplacer::replaceKeyByKey(const TypedWord& typed, const std::function<void()>& afterKeys) {
    KeyEmitting& keys = collaborators_.keyEmitter;
    keys.sendAsOneRun(
        [&keys, &typed] {
            const std::size_t boundaryCount = unicode::graphemeCount(typed.boundary.value_or(""));
            for (std::size_t i = 0; i < boundaryCount; ++i) {
                keys.pressLeftArrow();
            }
            for (std::size_t i = unicode::graphemeCount(typed.word); i > 0; --i) {
                keys.pressBackspace();
            }
            for (const std::string& character : unicode::graphemes(typed.replacement)) {
                keys.type(character);
            }
            for (std::size_t i = 0; i < boundaryCount; ++i) {
                keys.pressRightArrow();
            }
        },
        afterKeys);
}

void TextReplacer::typeByKeys(std::size_t backspaces, const TypedWord& typed, const std::function<void()>& afterKeys) {
    KeyEmitting& keys = collaborators_.keyEmitter;
    keys.sendAsOneRun(
        [&keys, backspaces, &typed] {
            for (std::size_t i = 0; i < backspaces; ++i) {
                keys.pressBackspace();
            }
            for (const std::string& character : unicode::graphemes(typed.replacement)) {
                keys.type(character);
            }
            for (const std::string& character : unicode::graphemes(typed.boundary.value_or(""))) {
                keys.type(character);
            }
        },
        afterKeys);
}

void TextReplacer::eraseAndPaste(const TypedWord& typed, const std::function<void()>& keystrokeFallback) {
    const std::string boundary = typed.boundary.value_or("");
    // Text that goes in on keys goes in one run with the Backspaces: a run that cannot go whole goes not at all, and
    // the word stays as typed rather than erased with nothing in its place.
    if (!collaborators_.keyEmitter.pastes(typed.replacement + boundary) ||
        !collaborators_.clipboard.pasteboard().givesBackWhole()) {
        keystrokeFallback();
        return;
    }
    KeyEmitting& keys = collaborators_.keyEmitter;
    keys.sendAsOneRun([&keys, count = unicode::graphemeCount(typed.word + boundary)] {
        for (std::size_t i = count; i > 0; --i) {
            keys.pressBackspace();
        }
    });
    pasteKeepingClipboard(typed.replacement + boundary);
}

void TextReplacer::pasteKeepingClipboard(const std::string& text) {
    if (!collaborators_.clipboard.pasteboard().givesBackWhole()) {
        // What the clipboard holds could not be given back as its owner offers it: the text goes in on keys, a
        // character no key has on one lent to it for the moment.
        collaborators_.keyEmitter.type(text);
        return;
    }
    pasteCoordinator_.prepareForProgrammaticPaste();
    const std::int64_t changeCount = collaborators_.clipboard.writeMarkedString(text);
    collaborators_.poster.post(hotkeys_.systemPasteHotkey());
    pasteCoordinator_.scheduleRestore(changeCount);
}

}  // namespace orv
