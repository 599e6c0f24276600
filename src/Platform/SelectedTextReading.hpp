#pragma once

#include "Support/Task.hpp"

#include <optional>
#include <string>

namespace orv {

// The text selected in the focused application, where the system keeps it apart from the clipboard, as X keeps
// it in the PRIMARY selection: learning it then takes no copy, and the user's clipboard is left as it is.
class SelectedTextReading {
public:
    virtual ~SelectedTextReading() = default;

    // The focused application's selected text; none when it has none selected, or does not answer.
    virtual Task<std::optional<std::string>> selectedText() = 0;
};

}  // namespace orv
