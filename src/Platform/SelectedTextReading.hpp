#pragma once

#include "Support/Task.hpp"

#include <cstddef>
#include <string>

namespace orv {

// What one source tells of the selection: its text, that nothing is selected, that it is longer than the program
// takes, or nothing to be sure of.
struct SelectionReading {
    enum class State { selected, nothingSelected, tooLong, unknown };
    State state = State::unknown;
    // The selected text, when it is selected.
    std::string text{};

    bool operator==(const SelectionReading&) const = default;
};

// The text selected in the focused application where the system keeps it apart from the clipboard, as X keeps it
// in the PRIMARY selection: learning it then takes no copy, and the user's clipboard is left as it is.
class SelectedTextReading {
public:
    // More than anyone converts by a hotkey, and more than the keys would type in a while: a longer selection is
    // told as too long, in UTF-8 bytes.
    static constexpr std::size_t kLongestText = 64 * 1024;

    virtual ~SelectedTextReading() = default;

    // What the focused field itself has selected now, as its accessibility tells; unknown where it tells nothing.
    virtual Task<SelectionReading> focusedFieldSelection() = 0;
    // The selected text the system keeps, while the focused application holds it. Alone it proves no selection:
    // a toolkit may keep it after its selection has gone, or for another of its fields.
    virtual Task<SelectionReading> keptSelection() = 0;
};

}  // namespace orv
