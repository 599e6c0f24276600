#pragma once

#include "Output/ReplacementConfirmation.hpp"
#include "Platform/Accessibility.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// Reading and checking the focused field around the user's selection. Texts compare as user-perceived
// characters under canonical equivalence, ranges as exact UTF-16 code units.
struct SelectionReplacementVerifier {
    // The focused field with a selection of any length.
    struct FocusedCaretContext {
        AccessibilityElement element;
        std::string value;
        std::string prefixBeforeCaret;            // the text before the start of the selection
        std::optional<std::string> selectedText;  // none when the selection is empty or outside the value

        bool operator==(const FocusedCaretContext&) const = default;
    };

    // The focused field with a non-empty selection inside its value.
    struct FocusedSelectionContext {
        AccessibilityElement element;
        std::string value;
        std::int64_t selectionUTF16Location = 0;
        std::int64_t selectionUTF16Length = 0;
        std::string selectedText;

        bool operator==(const FocusedSelectionContext&) const = default;
    };

    static std::optional<FocusedSelectionContext> readFocusedSelectionContext(Accessibility& accessibility);
    static std::optional<FocusedCaretContext> readFocusedCaretContext(Accessibility& accessibility);

    // Whether the element still has the focus and shows the replacement: before the caret, as the selection,
    // or as the whole expected value.
    static bool showsReplacement(Accessibility& accessibility, AccessibilityElement element,
                                 std::string_view replacement, std::string_view expectedValue);

    // Before pasting over the selection: confirmed when the field already holds the expected value, not
    // confirmed while the expected selection is still in place (so the paste may go ahead), else unavailable.
    static ReplacementConfirmation checkSelectionBeforePaste(Accessibility& accessibility, AccessibilityElement element,
                                                             std::string_view expectedSelection,
                                                             std::string_view expectedValue);

    // After pasting over the selection.
    static ReplacementConfirmation verifyPastedSelection(Accessibility& accessibility, AccessibilityElement element,
                                                         std::string_view expectedSelection,
                                                         std::string_view replacement, std::string_view expectedValue);
};

}  // namespace orv
