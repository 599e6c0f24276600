#include "Output/AccessibilityTypedReplacementVerifier.hpp"

#include "Output/FieldText.hpp"
#include "Output/FocusedField.hpp"
#include "Output/SelectionReplacementVerifier.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>

namespace orv {
namespace {

using Verifier = AccessibilityTypedReplacementVerifier;

std::optional<Verifier::FocusedTextContext> sameElementContext(Accessibility& accessibility,
                                                               AccessibilityElement element) {
    return focusedfield::onElement(Verifier::readFocusedTextContext(accessibility), element);
}

bool selects(Accessibility& accessibility, AccessibilityElement element, std::string_view text) {
    const auto context = SelectionReplacementVerifier::readFocusedCaretContext(accessibility);
    return context && context->element == element && context->selectedText &&
           unicode::isCanonicallyEquivalent(*context->selectedText, text);
}

bool equalUnits(std::u16string_view units, std::int64_t from, std::int64_t to, std::u16string_view other) {
    return units.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)) == other;
}

}  // namespace

std::optional<Verifier::FocusedTextContext> Verifier::readFocusedTextContext(Accessibility& accessibility) {
    auto field = focusedfield::readValueAndRange(accessibility);
    if (!field || field->selectedRange.length != 0) {
        return std::nullopt;
    }
    const std::int64_t caret = fieldtext::clampedLocation(field->value, field->selectedRange.location);
    std::string prefix = fieldtext::prefixBefore(field->value, caret);
    return FocusedTextContext{field->element, std::move(field->value), caret, std::move(prefix)};
}

std::optional<Verifier::FocusedElementValue> Verifier::readFocusedElementValue(Accessibility& accessibility) {
    auto field = focusedfield::readValue(accessibility);
    if (!field) {
        return std::nullopt;
    }
    return FocusedElementValue{field->element, std::move(field->value)};
}

std::optional<Verifier::RebuiltValue> Verifier::rebuildValueForTypedReplacement(
    std::string_view snapshotValue, std::int64_t snapshotCaret, std::string_view currentValue,
    std::int64_t currentCaret, std::string_view typed, std::string_view replacement) {
    const std::u16string before = unicode::utf16Units(snapshotValue);
    const std::u16string now = unicode::utf16Units(currentValue);
    const std::u16string typedUnits = unicode::utf16Units(typed);
    const std::u16string replacementUnits = unicode::utf16Units(replacement);
    const auto beforeLength = static_cast<std::int64_t>(before.size());
    const auto nowLength = static_cast<std::int64_t>(now.size());
    const auto typedLength = static_cast<std::int64_t>(typedUnits.size());

    const std::int64_t oldCaret = std::clamp<std::int64_t>(snapshotCaret, 0, beforeLength);
    if (typedLength == 0 || oldCaret < typedLength) {
        return std::nullopt;
    }
    const std::int64_t start = oldCaret - typedLength;
    if (!equalUnits(before, start, oldCaret, typedUnits)) {
        return std::nullopt;
    }
    const std::int64_t newCaret = std::clamp<std::int64_t>(currentCaret, 0, nowLength);
    if (newCaret < oldCaret || newCaret - oldCaret != nowLength - beforeLength) {
        return std::nullopt;
    }
    const std::u16string_view beforeView(before);
    if (!equalUnits(now, 0, oldCaret, beforeView.substr(0, static_cast<std::size_t>(oldCaret))) ||
        !equalUnits(now, newCaret, nowLength, beforeView.substr(static_cast<std::size_t>(oldCaret)))) {
        return std::nullopt;
    }
    std::u16string rebuilt = now;
    rebuilt.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(typedLength), replacementUnits);
    return RebuiltValue{unicode::fromUtf16Units(rebuilt),
                        newCaret + static_cast<std::int64_t>(replacementUnits.size()) - typedLength};
}

bool Verifier::showsBeforeCaret(Accessibility& accessibility, AccessibilityElement element, std::string_view text) {
    const auto context = sameElementContext(accessibility, element);
    return context && unicode::hasGraphemeSuffix(context->prefixBeforeCaret, text);
}

bool Verifier::verifyDirectWrite(Accessibility& accessibility, AccessibilityElement element,
                                 std::string_view expectedValue, std::int64_t expectedCaret,
                                 std::string_view replacement) {
    std::optional<std::string> value;
    if (auto context = sameElementContext(accessibility, element)) {
        if (unicode::hasGraphemeSuffix(context->prefixBeforeCaret, replacement)) {
            return true;
        }
        value = std::move(context->value);
    } else if (auto field = readFocusedElementValue(accessibility); field && field->element == element) {
        value = std::move(field->value);
    }
    if (!value) {
        return false;
    }
    if (unicode::isCanonicallyEquivalent(*value, expectedValue)) {
        focusedfield::writeCaret(accessibility, element, expectedCaret);
        return true;
    }
    return unicode::hasGraphemePrefix(*value, expectedValue);
}

ReplacementConfirmation Verifier::verifySelectedRangePaste(Accessibility& accessibility, AccessibilityElement element,
                                                           std::int64_t caretBefore, std::string_view typed,
                                                           std::string_view replacement) {
    const auto context = sameElementContext(accessibility, element);
    if (!context) {
        // Our own selection of the typed text still in place means the paste did not take, so erasing may.
        const bool typedStillSelected = selects(accessibility, element, typed);
        focusedfield::writeCaret(accessibility, element, caretBefore);
        return typedStillSelected ? ReplacementConfirmation::notConfirmed : ReplacementConfirmation::unavailable;
    }
    if (unicode::hasGraphemeSuffix(context->prefixBeforeCaret, replacement)) {
        return ReplacementConfirmation::confirmed;
    }
    if (unicode::hasGraphemeSuffix(context->prefixBeforeCaret, typed)) {
        focusedfield::writeCaret(accessibility, element, caretBefore);
        return ReplacementConfirmation::notConfirmed;
    }
    return ReplacementConfirmation::unavailable;
}

ReplacementConfirmation Verifier::verifyErasedAndPasted(Accessibility& accessibility, AccessibilityElement element,
                                                        std::string_view typed, std::string_view replacement) {
    const auto context = sameElementContext(accessibility, element);
    if (!context) {
        return ReplacementConfirmation::unavailable;
    }
    if (unicode::hasGraphemeSuffix(context->prefixBeforeCaret, replacement)) {
        return ReplacementConfirmation::confirmed;
    }
    if (unicode::hasGraphemeSuffix(context->prefixBeforeCaret, typed)) {
        return ReplacementConfirmation::notConfirmed;
    }
    return ReplacementConfirmation::unavailable;
}

Verifier::TypedFieldState Verifier::classifyTypedField(Accessibility& accessibility, AccessibilityElement element,
                                                       std::string_view typed, std::string_view replacement) {
    auto context = sameElementContext(accessibility, element);
    if (context && unicode::hasGraphemeSuffix(context->prefixBeforeCaret, replacement)) {
        return {ReplacementConfirmation::confirmed, std::nullopt};
    }
    if (context && unicode::hasGraphemeSuffix(context->prefixBeforeCaret, typed)) {
        return {std::nullopt, std::move(context)};
    }
    return {ReplacementConfirmation::notConfirmed, std::nullopt};
}

}  // namespace orv
