#pragma once

#include "Engine/TextBuffer.hpp"

#include <string_view>

namespace orv {

// Records each ASCII character of the text as one keystroke.
inline void typeText(TextBuffer& buffer, std::string_view text) {
    for (const char& c : text) {
        buffer.record(std::string_view(&c, 1), true);
    }
}

}  // namespace orv
