#pragma once

#include "Clipboard/ClipboardManager.hpp"
#include "Clipboard/ClipboardRestoreCoordinator.hpp"
#include "Clipboard/SystemShortcutPosting.hpp"
#include "Input/AppRules.hpp"
#include "Output/AccessibilityTextMutator.hpp"
#include "Output/DefaultSystemEditingHotkeysProvider.hpp"
#include "Output/KeyEmitting.hpp"
#include "Output/ReplacementResult.hpp"
#include "Platform/SelectedTextReading.hpp"
#include "Support/Completion.hpp"
#include "Support/MainQueue.hpp"
#include "Support/Scheduler.hpp"
#include "Support/Task.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Writes corrections into the focused field of another application: the word just typed with the
// characters that ended it, or the current selection converted to the other layout. The Accessibility
// mutator writes and verifies where it can; otherwise the replacer erases with Backspace and types the text, or,
// where the keys cannot type it, pastes it through the clipboard and gives the user's clipboard back 0.9 s later
// unless something newer was written. A clipboard that could not be given back whole is never taken.
// Replacements run one at a time in request order; one whose typing context has moved on by its turn is
// dropped. Lives as long as the program. Main thread only.
class TextReplacer {
public:
    static constexpr std::size_t kMaximumTypedCharacters = 32;

    struct Collaborators {
        ClipboardManager& clipboard;
        AppRules& appRules;
        KeyEmitting& keyEmitter;
        AccessibilityTextMutator& mutator;
        // None: the system's own Command+C and Command+V.
        const SystemEditingHotkeysProviding* hotkeys = nullptr;
        SystemShortcutPosting& poster;
        MainQueue& mainQueue;
        Scheduler& scheduler;
        // Where the system keeps the selected text apart from the clipboard; none: the selection is copied to
        // be learned. A selection it cannot confirm is left alone.
        SelectedTextReading* selectedText = nullptr;
    };

    struct TypedWord {
        std::string word;
        std::string replacement;
        std::optional<std::string> boundary;
    };

    using SelectionOverride = std::function<ReplacementResult(LayoutDirection)>;

    explicit TextReplacer(Collaborators collaborators);
    TextReplacer(const TextReplacer&) = delete;
    TextReplacer& operator=(const TextReplacer&) = delete;

    // Selects the layout of a replacement; true when it did.
    using LayoutSwitch = std::function<bool()>;

    // For the typed text as it is at this call, even when the task runs later. Where the replacement goes in on keys,
    // `switchLayout`, when given, is called right behind them, before any key the user types after them, and the
    // result says whether it switched; otherwise it is not called.
    Task<ReplacementResult> replaceTypedWord(std::string word, std::string replacement,
                                             std::optional<LayoutDirection> direction,
                                             std::optional<std::string> boundary, bool allowUnverified,
                                             LayoutSwitch switchLayout = {});
    // Copies the selection to learn it, writes its conversion in its place and gives the clipboard back.
    Task<ReplacementResult> replaceSelection(LayoutDirection direction);
    // Backspace and the text, at once and outside the queue; refused while any replacement is outstanding.
    bool replaceLastCharacter(std::string_view text);

    // The owner moves it on whenever the typing context changes; a queued replacement requested under an
    // older value is dropped.
    std::uint64_t mutationContextGeneration() const { return mutationContextGeneration_; }
    void setMutationContextGeneration(std::uint64_t generation) { mutationContextGeneration_ = generation; }
    int queuedMutationCount() const { return queuedMutationCount_; }

    // Replaces the whole selection operation, for a caller that drives it some other way.
    void setSelectionOverride(SelectionOverride selectionOverride) {
        selectionOverride_ = std::move(selectionOverride);
    }

    // Write the typed word through the mutator (or, with an emitter that bypasses Accessibility, type it),
    // handing it the erase-and-paste and paste fallbacks. The synchronous form blocks for the mutator's waits.
    ReplacementConfirmation performTypedReplacement(const TypedWord& typed, bool allowUnverified,
                                                    const std::function<void()>& keystrokeFallback);
    Task<ReplacementConfirmation> performTypedReplacementAsync(TypedWord typed, bool allowUnverified,
                                                               std::function<void()> keystrokeFallback);

private:
    struct MutationStamp {
        std::optional<std::string> bundleID;
        std::uint64_t generation = 0;

        bool operator==(const MutationStamp&) const = default;
    };
    // A text going in on keys over the selection, part after part.
    struct TypingInParts {
        std::vector<std::string> parts;
        std::size_t sent = 0;
        // Why the keys cannot type it, for the user; nothing was sent then.
        std::optional<SelectionRefusal> refusal;
    };
    // The user's clipboard from before the copy of the selection, and the change count a copy that came late
    // leaves.
    struct ClipboardToGiveBack {
        PasteboardSnapshot snapshot;
        std::optional<std::int64_t> lateCopyChangeCount;
    };
    using Operation = std::function<Task<ReplacementResult>()>;
    using TurnDone = std::shared_ptr<Completion<bool>>;

    MutationStamp stamp() const { return {collaborators_.appRules.frontmostBundleID(), mutationContextGeneration_}; }
    Task<ReplacementResult> typedWordInQueue(MutationStamp stamp, TypedWord typed,
                                             std::optional<LayoutDirection> direction, bool allowUnverified,
                                             LayoutSwitch switchLayout);
    Task<ReplacementResult> runInQueue(MutationStamp stamp, Operation operation);
    Task<void> runTurn(std::weak_ptr<const bool> alive, TurnDone predecessor, TurnDone done, MutationStamp stamp,
                       Operation operation, Completion<ReplacementResult> result);

    std::optional<ReplacementOutcome> skipOutcome();
    Task<void> awaitFocusAnswer(std::weak_ptr<const bool> alive, std::uint64_t generation);
    Task<ReplacementResult> typedWordOperation(TypedWord typed, std::optional<LayoutDirection> direction,
                                               bool allowUnverified, LayoutSwitch switchLayout);
    Task<ReplacementResult> selectionOperation(LayoutDirection direction);
    // None taken: the conversion goes in on keys, and nothing is given back.
    Task<ReplacementResult> replaceSelectedText(std::string selected, LayoutDirection direction,
                                                std::optional<ClipboardToGiveBack> clipboardTaken);

    // The first part goes when the mutator asks for the text; the others follow, each once the one before has gone
    // out, while the user leaves the text as it is. False when a part did not go out, or the user moved on first.
    void typeFirstPart(TypingInParts& typing, const std::string& text);
    Task<bool> typeRemainingParts(TypingInParts& typing, MutationStamp started, std::uint64_t runsLostBefore);

    void replaceKeyByKey(const TypedWord& typed, const std::function<void()>& afterKeys);
    void typeByKeys(std::size_t backspaces, const TypedWord& typed, const std::function<void()>& afterKeys);
    TypedTextReplacement mutatorRequest(const TypedWord& typed, bool allowUnverified,
                                        const std::function<void()>& keystrokeFallback);
    void eraseAndPaste(const TypedWord& typed, const std::function<void()>& keystrokeFallback);
    void pasteKeepingClipboard(const std::string& text);
    PasteboardSnapshot selectionClipboardSnapshot();
    void scheduleSelectionRestore(PasteboardSnapshot snapshot, std::optional<std::int64_t> lateCopyChangeCount);

    Collaborators collaborators_;
    DefaultSystemEditingHotkeysProvider defaultHotkeys_;
    const SystemEditingHotkeysProviding& hotkeys_;
    ClipboardRestoreCoordinator pasteCoordinator_;
    SelectionOverride selectionOverride_;
    TurnDone mutationTail_;
    int queuedMutationCount_ = 0;
    std::uint64_t mutationContextGeneration_ = 0;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace orv
