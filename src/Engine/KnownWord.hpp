#pragma once

#include <string_view>

namespace orv {

// Whether the token is a word of the English or Russian lists (the user's terms count as English) as it
// stands, or once the punctuation, brackets, quotes and dashes around it are taken off. Main thread only.
bool isKnownWordIgnoringAffixes(std::string_view token);

}  // namespace orv
