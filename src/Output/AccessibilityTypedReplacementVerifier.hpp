#pragma once

#include "Output/ReplacementConfirmation.hpp"
#include "Platform/Accessibility.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// Reading and checking the focused field around a word the user has just typed. "Typed" is the word with
// its boundary, "replacement" the replacement with the same boundary. Texts compare as user-perceived
// characters under canonical equivalence, ranges as exact UTF-16 code units.
struct AccessibilityTypedReplacementVerifier {
    // The focused field with a collapsed caret.
    struct FocusedTextContext {
        AccessibilityElement element;
        std::string value;
        std::int64_t caretUTF16Location = 0;  // clamped into the value
        std::string prefixBeforeCaret;

        bool operator==(const FocusedTextContext&) const = default;
    };

    struct FocusedElementValue {
        AccessibilityElement element;
        std::string value;

        bool operator==(const FocusedElementValue&) const = default;
    };

    struct RebuiltValue {
        std::string value;
        std::int64_t caretUTF16Location = 0;

        bool operator==(const RebuiltValue&) const = default;
    };

    // What a fresh read says before a fallback: settled, or the typed text still there to work on.
    struct TypedFieldState {
        std::optional<ReplacementConfirmation> settled;
        std::optional<FocusedTextContext> context;
    };

    // None unless the field's value is text and its selection is an empty range.
    static std::optional<FocusedTextContext> readFocusedTextContext(Accessibility& accessibility);
    static std::optional<FocusedElementValue> readFocusedElementValue(Accessibility& accessibility);

    // The current value with the typed text replaced where the snapshot had it. The current value may
    // differ from the snapshot only by text inserted at the snapshot's caret, with the caret after it (keys
    // typed meanwhile); that text stays after the replacement. None when the value changed otherwise.
    static std::optional<RebuiltValue> rebuildValueForTypedReplacement(
        std::string_view snapshotValue, std::int64_t snapshotCaret, std::string_view currentValue,
        std::int64_t currentCaret, std::string_view typed, std::string_view replacement);

    // Whether the element still has the focus and shows the text just before its caret.
    static bool showsBeforeCaret(Accessibility& accessibility, AccessibilityElement element, std::string_view text);

    // After a direct write of the expected value and caret. A value the application has grown past the
    // expected one still counts; a value equal to it gets the caret put back where it belongs.
    static bool verifyDirectWrite(Accessibility& accessibility, AccessibilityElement element,
                                  std::string_view expectedValue, std::int64_t expectedCaret,
                                  std::string_view replacement);

    // After selecting the typed text and pasting over it. When the paste cannot be seen to have taken, the
    // caret goes back to where it was before the selection, so the user's text is left unselected; the
    // typed text found still selected or still before the caret answers not confirmed.
    static ReplacementConfirmation verifySelectedRangePaste(Accessibility& accessibility, AccessibilityElement element,
                                                            std::int64_t caretBefore, std::string_view typed,
                                                            std::string_view replacement);

    // After the caller erased the typed text and pasted the replacement.
    static ReplacementConfirmation verifyErasedAndPasted(Accessibility& accessibility, AccessibilityElement element,
                                                         std::string_view typed, std::string_view replacement);

    // A fresh read before a fallback: the replacement already shown settles as confirmed; the typed text
    // still before the caret of the same element goes on with the fresh context; anything else settles as
    // not confirmed.
    static TypedFieldState classifyTypedField(Accessibility& accessibility, AccessibilityElement element,
                                              std::string_view typed, std::string_view replacement);
};

}  // namespace orv
