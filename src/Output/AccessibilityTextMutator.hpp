#pragma once

#include "Output/ReplacementConfirmation.hpp"
#include "Support/Task.hpp"

#include <functional>
#include <optional>
#include <string>

namespace orv {

// A word the user has just typed, to be replaced in the focused field together with the boundary typed after it.
struct TypedTextReplacement {
    std::string typed;
    std::string replacement;
    // The characters that ended the word (a space, a Return); none when the word is fixed before its end.
    std::optional<std::string> boundary;
    // Whether the caller's fallbacks may run; without them only a verified direct write counts.
    bool allowFallbacks = false;
    // Removes the typed word and boundary before the caret and inserts the replacement and boundary, without
    // Accessibility (Backspaces and a paste).
    std::function<void()> eraseAndPaste;
    // Inserts the text over the field's selection (a paste); may be empty, then that step is skipped.
    std::function<void(const std::string&)> pasteOverSelection;
};

// The selected text of the focused field, to be replaced.
struct SelectionTextReplacement {
    std::string expectedSelection;
    std::string replacement;
    // Inserts the replacement over the current selection (a paste).
    std::function<void()> pasteReplacement;
};

// Changes text in the focused field of whichever application has the keyboard focus, then reads the field
// back to tell whether the change took. Writes the field directly where it can, else runs the caller's
// fallbacks. Keeps nothing between calls. Main thread only.
class AccessibilityTextMutator {
public:
    virtual ~AccessibilityTextMutator() = default;

    // Block the main thread for their waits.
    virtual ReplacementConfirmation replaceTypedText(TypedTextReplacement request) = 0;
    virtual ReplacementConfirmation replaceSelectionText(SelectionTextReplacement request) = 0;
    // Poll instead, letting other main-thread work run between polls; a cancelled task ends early.
    virtual Task<ReplacementConfirmation> replaceTypedTextAsync(TypedTextReplacement request) = 0;
    virtual Task<ReplacementConfirmation> replaceSelectionTextAsync(SelectionTextReplacement request) = 0;
};

}  // namespace orv
