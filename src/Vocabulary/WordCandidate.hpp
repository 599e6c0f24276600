#pragma once

#include "Vocabulary/Layout.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orv {

// A typed word as the classifier receives it, without its boundary character.
struct TypingToken {
    std::string raw;
    std::int64_t cursorOffset = 0;
    std::optional<Layout> language;

    bool operator==(const TypingToken&) const = default;
};

// A token handed to the word classifier, with where and in which layout it was typed.
struct WordCandidate {
    TypingToken token;
    std::string bundleID;  // empty when there is no application
    Layout inputLayout = Layout::en;

    bool operator==(const WordCandidate&) const = default;
};

}  // namespace orv
