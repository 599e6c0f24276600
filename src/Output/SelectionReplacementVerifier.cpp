#include "Output/SelectionReplacementVerifier.hpp"

#include "Output/FieldText.hpp"
#include "Output/FocusedField.hpp"
#include "Support/Unicode.hpp"

namespace orv {
namespace {

using CaretVerifier = SelectionReplacementVerifier;

std::optional<CaretVerifier::FocusedCaretContext> sameElementCaretContext(Accessibility& accessibility,
                                                                          AccessibilityElement element) {
    return focusedfield::onElement(CaretVerifier::readFocusedCaretContext(accessibility), element);
}

bool isSelected(const CaretVerifier::FocusedCaretContext& context, std::string_view text) {
    return context.selectedText && unicode::isCanonicallyEquivalent(*context.selectedText, text);
}

bool showsIn(const CaretVerifier::FocusedCaretContext& context, std::string_view replacement,
             std::string_view expectedValue) {
    return unicode::hasGraphemeSuffix(context.prefixBeforeCaret, replacement) || isSelected(context, replacement) ||
           unicode::isCanonicallyEquivalent(context.value, expectedValue);
}

// What the selection says once the expected value is ruled out.
ReplacementConfirmation judgeSelection(const CaretVerifier::FocusedCaretContext& context,
                                       std::string_view expectedSelection) {
    return isSelected(context, expectedSelection) ? ReplacementConfirmation::notConfirmed
                                                  : ReplacementConfirmation::unavailable;
}

}  // namespace

std::optional<CaretVerifier::FocusedSelectionContext> CaretVerifier::readFocusedSelectionContext(
    Accessibility& accessibility) {
    auto field = focusedfield::readValueAndRange(accessibility);
    if (!field || field->selectedRange.length < 1) {
        return std::nullopt;
    }
    const TextRange range = field->selectedRange;
    auto selected = fieldtext::slice(field->value, range.location, range.length);
    if (!selected) {
        return std::nullopt;
    }
    return FocusedSelectionContext{field->element, std::move(field->value), range.location, range.length,
                                   std::move(*selected)};
}

std::optional<CaretVerifier::FocusedCaretContext> CaretVerifier::readFocusedCaretContext(Accessibility& accessibility) {
    auto field = focusedfield::readValueAndRange(accessibility);
    if (!field) {
        return std::nullopt;
    }
    const TextRange range = field->selectedRange;
    std::string prefix = fieldtext::prefixBefore(field->value, range.location);
    std::optional<std::string> selected;
    if (range.length >= 1) {
        selected = fieldtext::slice(field->value, range.location, range.length);
    }
    return FocusedCaretContext{field->element, std::move(field->value), std::move(prefix), std::move(selected)};
}

bool CaretVerifier::showsReplacement(Accessibility& accessibility, AccessibilityElement element,
                                     std::string_view replacement, std::string_view expectedValue) {
    const auto context = sameElementCaretContext(accessibility, element);
    return context && showsIn(*context, replacement, expectedValue);
}

ReplacementConfirmation CaretVerifier::checkSelectionBeforePaste(Accessibility& accessibility,
                                                                 AccessibilityElement element,
                                                                 std::string_view expectedSelection,
                                                                 std::string_view expectedValue) {
    const auto context = sameElementCaretContext(accessibility, element);
    if (!context) {
        return ReplacementConfirmation::unavailable;
    }
    if (unicode::isCanonicallyEquivalent(context->value, expectedValue)) {
        return ReplacementConfirmation::confirmed;
    }
    return judgeSelection(*context, expectedSelection);
}

ReplacementConfirmation CaretVerifier::verifyPastedSelection(Accessibility& accessibility, AccessibilityElement element,
                                                             std::string_view expectedSelection,
                                                             std::string_view replacement,
                                                             std::string_view expectedValue) {
    const auto context = sameElementCaretContext(accessibility, element);
    if (!context) {
        return ReplacementConfirmation::unavailable;
    }
    if (showsIn(*context, replacement, expectedValue)) {
        return ReplacementConfirmation::confirmed;
    }
    return judgeSelection(*context, expectedSelection);
}

}  // namespace orv
