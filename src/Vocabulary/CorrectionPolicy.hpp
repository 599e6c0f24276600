#pragma once

#include <string_view>

namespace orv::CorrectionPolicy {

// The punctuation a word is split from when it is typed right after the word: closing marks, ellipsis, both
// dashes and the straight and closing quotes. Opening forms are not in it. A character is one grapheme cluster,
// so a full stop carrying a combining mark is not punctuation here. Allocates nothing.
bool isTrailingPunctuation(std::string_view character);

}  // namespace orv::CorrectionPolicy
