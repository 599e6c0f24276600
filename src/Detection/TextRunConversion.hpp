#pragma once

#include "Detection/LayoutConverter.hpp"

#include <string>
#include <string_view>

namespace orv::LayoutConverter {

// Converts a run the user explicitly asked to convert (the last word, a selection). Several US punctuation keys
// are Russian letters, so punctuation at the edges of the run is kept or converted by whichever reading the word
// lists recognise. `automatic` is resolved for the whole run. The text is normalised to NFC first; the empty
// string comes back unchanged. Reads the word lists and the user's terms, so main thread only.
std::string convertText(std::string_view text, LayoutDirection direction);

}  // namespace orv::LayoutConverter
