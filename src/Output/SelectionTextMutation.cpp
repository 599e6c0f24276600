#include "Output/SelectionTextMutation.hpp"

#include "Output/FieldText.hpp"
#include "Output/FocusedField.hpp"
#include "Output/SelectionReplacementVerifier.hpp"
#include "Support/Unicode.hpp"

namespace orv {
namespace {

using CaretVerifier = SelectionReplacementVerifier;

bool showsValue(Accessibility& accessibility, AccessibilityElement element, std::string_view value) {
    const auto field = focusedfield::readValue(accessibility);
    return field && field->element == element && unicode::isCanonicallyEquivalent(field->value, value);
}

bool writeSelectionReplacementDirectly(Accessibility& accessibility, AccessibilityElement element,
                                       const fieldtext::Spliced& replaced) {
    if (!focusedfield::isValueSettable(accessibility, element) ||
        !focusedfield::writeValue(accessibility, element, replaced.value)) {
        return false;
    }
    // A field that answers the write but keeps its text would have the caret wipe out the user's selection,
    // which the paste that follows needs.
    if (showsValue(accessibility, element, replaced.value)) {
        focusedfield::writeCaret(accessibility, element, replaced.caret);
    }
    return true;
}

}  // namespace

Task<ReplacementConfirmation> mutateSelectionText(Accessibility& accessibility, Scheduler& scheduler,
                                                  const TextMutationWaits& waits, SelectionTextReplacement request) {
    const std::string& expected = request.expectedSelection;
    const std::string& replacement = request.replacement;
    if (co_await cancellationRequested()) {
        co_return ReplacementConfirmation::notConfirmed;
    }
    const auto field = CaretVerifier::readFocusedSelectionContext(accessibility);
    if (!field) {
        // Nothing readable to check against: paste blind.
        request.pasteReplacement();
        co_return ReplacementConfirmation::unavailable;
    }
    // A selection the user changed since it was copied is not ours to overwrite.
    if (!unicode::isCanonicallyEquivalent(field->selectedText, expected)) {
        co_return ReplacementConfirmation::notConfirmed;
    }
    const auto replaced =
        fieldtext::splice(field->value, field->selectionUTF16Location, field->selectionUTF16Length, replacement);
    if (!replaced) {
        co_return ReplacementConfirmation::notConfirmed;
    }
    const std::string& expectedValue = replaced->value;
    const AccessibilityElement element = field->element;
    const auto shows = [&] {
        return CaretVerifier::showsReplacement(accessibility, element, replacement, expectedValue);
    };

    if (writeSelectionReplacementDirectly(accessibility, element, *replaced)) {
        const PollOutcome polled = co_await pollField(scheduler, waits.afterDirectSelectionWrite, shows);
        if (polled == PollOutcome::shown) {
            co_return ReplacementConfirmation::confirmed;
        }
        if (polled == PollOutcome::cancelled) {
            co_return ReplacementConfirmation::notConfirmed;
        }
    }

    if (co_await cancellationRequested()) {
        co_return ReplacementConfirmation::notConfirmed;
    }
    // The direct write may have taken late, or the focus or selection moved: then pasting would do harm.
    switch (CaretVerifier::checkSelectionBeforePaste(accessibility, element, expected, expectedValue)) {
        case ReplacementConfirmation::confirmed: co_return ReplacementConfirmation::confirmed;
        case ReplacementConfirmation::unavailable: co_return ReplacementConfirmation::notConfirmed;
        case ReplacementConfirmation::notConfirmed: break;
    }
    request.pasteReplacement();
    const PollOutcome polled = co_await pollField(scheduler, waits.afterPasteReplacement, shows);
    if (polled == PollOutcome::shown) {
        co_return ReplacementConfirmation::confirmed;
    }
    if (polled == PollOutcome::cancelled) {
        co_return ReplacementConfirmation::notConfirmed;
    }
    co_return CaretVerifier::verifyPastedSelection(accessibility, element, expected, replacement, expectedValue);
}

}  // namespace orv
