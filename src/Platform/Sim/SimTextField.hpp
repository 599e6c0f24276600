#pragma once

#include "Platform/Accessibility.hpp"
#include "Support/Date.hpp"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// How an application takes a write of its field's value through Accessibility.
enum class SimValueWrite {
    applies,
    refuses,      // answers with an error
    ignores,      // answers success, and nothing changes
    appliesLate,  // answers success, and the value changes only after the field's late-write delay
};

// Every field is an element of its own; a copy of a field is the same element.
inline std::uint64_t nextSimFieldIdentity() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// A text field of a simulated application. Positions are UTF-16 code units, as Accessibility counts them.
struct SimTextField {
    std::string text;
    // None puts the caret at the end of the text, as after typing. A range set here is reported as it is,
    // also when it does not fit the text; editing clamps it.
    std::optional<TextRange> selection;
    bool secure = false;  // a password field
    bool valueSettable = true;
    SimValueWrite valueWrite = SimValueWrite::applies;
    TimeInterval lateWriteDelay = 0.1;
    bool acceptsSelectionWrites = true;
    std::uint64_t identity = nextSimFieldIdentity();

    // The selection as reported to Accessibility.
    TextRange reportedSelection() const;
    // The selection clamped to the text.
    TextRange selectedRange() const;
    std::string selectedText() const;

    // Replaces the selection (or inserts at the caret) and puts the caret after the inserted text.
    void insert(std::string_view inserted);
    // Deletes the selection, or else the character (grapheme cluster) before the caret.
    void deleteBackward();
    // Collapses a selection to its start or end, or else moves the caret by one character.
    void moveCaretLeft();
    void moveCaretRight();
    // A value written from outside; the caret goes to its end.
    void setValue(std::string value);
    // False, changing nothing, for a range outside the text.
    bool select(TextRange range);
};

}  // namespace orv
