#include "Output/TypedTextMutation.hpp"

#include "Output/AccessibilityTypedReplacementVerifier.hpp"
#include "Output/FocusedField.hpp"
#include "Support/Unicode.hpp"

namespace orv {
namespace {

using Verifier = AccessibilityTypedReplacementVerifier;
using Context = Verifier::FocusedTextContext;

struct DirectWrite {
    std::string value;
    std::int64_t caret = 0;
    bool caretSet = false;
};

// Writes the replacement into the value the field holds now, keeping whatever was typed after the word.
std::optional<DirectWrite> writeTypedReplacementDirectly(Accessibility& accessibility, const Context& snapshot,
                                                         std::string_view typed, std::string_view replacement) {
    const AccessibilityElement element = snapshot.element;
    if (!focusedfield::isValueSettable(accessibility, element)) {
        return std::nullopt;
    }
    const auto current = Verifier::readFocusedTextContext(accessibility);
    if (!current || current->element != element) {
        return std::nullopt;
    }
    auto rebuilt = Verifier::rebuildValueForTypedReplacement(
        snapshot.value, snapshot.caretUTF16Location, current->value, current->caretUTF16Location, typed, replacement);
    if (!rebuilt || !focusedfield::writeValue(accessibility, element, rebuilt->value)) {
        return std::nullopt;
    }
    const bool caretSet = focusedfield::writeCaret(accessibility, element, rebuilt->caretUTF16Location);
    return DirectWrite{std::move(rebuilt->value), rebuilt->caretUTF16Location, caretSet};
}

// A field with a selection gives no typed context; erasing blind there would delete the user's selection and
// the text before it.
bool hasSelection(Accessibility& accessibility) {
    const auto field = focusedfield::readValueAndRange(accessibility);
    return field && field->selectedRange.length > 0;
}

// Confirmed when the write shows; none when the fallbacks are to decide.
Task<std::optional<ReplacementConfirmation>> confirmDirectWrite(Accessibility& accessibility, Scheduler& scheduler,
                                                                const TextMutationWaits& waits,
                                                                AccessibilityElement element, DirectWrite written,
                                                                std::string replacement) {
    if (waits.rewritesRefusedCaret && !written.caretSet) {
        co_await sleep(scheduler, kCaretRewriteDelay);
        focusedfield::writeCaret(accessibility, element, written.caret);
    }
    const PollOutcome polled = co_await pollField(scheduler, waits.afterDirectTypedWrite, [&] {
        return Verifier::showsBeforeCaret(accessibility, element, replacement);
    });
    if (polled == PollOutcome::shown ||
        Verifier::verifyDirectWrite(accessibility, element, written.value, written.caret, replacement)) {
        co_return ReplacementConfirmation::confirmed;
    }
    if (polled == PollOutcome::cancelled) {
        co_return ReplacementConfirmation::notConfirmed;
    }
    co_return std::nullopt;
}

Task<ReplacementConfirmation> selectAndPaste(Accessibility& accessibility, Scheduler& scheduler,
                                             const TextMutationWaits& waits, Context field, std::string typed,
                                             std::string replacement,
                                             std::function<void(const std::string&)> pasteOverSelection) {
    const std::u16string units = unicode::utf16Units(field.value);
    const std::u16string typedUnits = unicode::utf16Units(typed);
    const std::int64_t caret = field.caretUTF16Location;
    const auto length = static_cast<std::int64_t>(typedUnits.size());
    const bool typedAtCaret =
        length > 0 && caret >= length &&
        std::u16string_view(units).substr(static_cast<std::size_t>(caret - length), typedUnits.size()) == typedUnits;
    if (!typedAtCaret ||
        !focusedfield::writeSelectedRange(accessibility, field.element, TextRange{caret - length, length})) {
        co_return ReplacementConfirmation::notConfirmed;
    }
    pasteOverSelection(replacement);
    const PollOutcome polled = co_await pollField(scheduler, waits.afterTypedSelectionPaste, [&] {
        return Verifier::showsBeforeCaret(accessibility, field.element, replacement);
    });
    if (polled == PollOutcome::shown) {
        co_return ReplacementConfirmation::confirmed;
    }
    if (polled == PollOutcome::cancelled) {
        co_return ReplacementConfirmation::unavailable;
    }
    co_return Verifier::verifySelectedRangePaste(accessibility, field.element, caret, typed, replacement);
}

Task<ReplacementConfirmation> eraseAndPaste(Accessibility& accessibility, Scheduler& scheduler,
                                            const TextMutationWaits& waits, AccessibilityElement element,
                                            std::string typed, std::string replacement, std::function<void()> erase) {
    erase();
    const PollOutcome polled = co_await pollField(scheduler, waits.afterEraseAndPaste, [&] {
        return Verifier::showsBeforeCaret(accessibility, element, replacement);
    });
    if (polled == PollOutcome::shown) {
        co_return ReplacementConfirmation::confirmed;
    }
    if (polled == PollOutcome::cancelled) {
        co_return ReplacementConfirmation::notConfirmed;
    }
    co_return Verifier::verifyErasedAndPasted(accessibility, element, typed, replacement);
}

}  // namespace

Task<ReplacementConfirmation> mutateTypedText(Accessibility& accessibility, Scheduler& scheduler,
                                              const TextMutationWaits& waits, TypedTextReplacement request) {
    const std::string boundary = request.boundary.value_or("");
    const std::string typed = request.typed + boundary;
    const std::string replacement = request.replacement + boundary;
    if (co_await cancellationRequested()) {
        co_return ReplacementConfirmation::notConfirmed;
    }
    std::optional<Context> field = Verifier::readFocusedTextContext(accessibility);
    if (!field) {
        if (!request.allowFallbacks) {
            co_return ReplacementConfirmation::unavailable;
        }
        if (hasSelection(accessibility)) {
            co_return ReplacementConfirmation::notConfirmed;
        }
        // Nothing readable to check against: erase and paste blind.
        request.eraseAndPaste();
        co_return ReplacementConfirmation::unavailable;
    }
    const AccessibilityElement element = field->element;

    if (unicode::hasGraphemeSuffix(field->prefixBeforeCaret, typed)) {
        if (auto written = writeTypedReplacementDirectly(accessibility, *field, typed, replacement)) {
            const auto answer =
                co_await confirmDirectWrite(accessibility, scheduler, waits, element, std::move(*written), replacement);
            if (answer) {
                co_return *answer;
            }
        }
    }

    // Before each fallback the polling way looks again: the change may have shown late, or the user moved on.
    const auto reread = [&]() -> std::optional<ReplacementConfirmation> {
        auto state = Verifier::classifyTypedField(accessibility, element, typed, replacement);
        if (state.context) {
            field = std::move(state.context);
        }
        return state.settled;
    };
    if (co_await cancellationRequested()) {
        co_return ReplacementConfirmation::notConfirmed;
    }
    if (waits.rereadsBeforeFallbacks) {
        if (const auto settled = reread()) {
            co_return *settled;
        }
    }
    if (!request.allowFallbacks) {
        co_return ReplacementConfirmation::unavailable;
    }
    if (!unicode::hasGraphemeSuffix(field->prefixBeforeCaret, typed)) {
        co_return ReplacementConfirmation::notConfirmed;
    }

    if (request.pasteOverSelection) {
        const auto pasted = co_await selectAndPaste(accessibility, scheduler, waits, *field, typed, replacement,
                                                    request.pasteOverSelection);
        if (pasted != ReplacementConfirmation::notConfirmed) {
            co_return pasted;
        }
        if (co_await cancellationRequested()) {
            co_return ReplacementConfirmation::notConfirmed;
        }
    }
    if (waits.rereadsBeforeFallbacks) {
        if (const auto settled = reread()) {
            co_return *settled;
        }
    }
    co_return co_await eraseAndPaste(accessibility, scheduler, waits, element, typed, replacement,
                                     request.eraseAndPaste);
}

}  // namespace orv
