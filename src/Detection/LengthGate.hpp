#pragma once

#include "Support/Unicode.hpp"

#include <cstdint>
#include <string_view>

namespace orv::LengthGate {

// The length test callers apply before looking at a word at all; length counts characters, not bytes.
inline bool passes(std::string_view text, std::int64_t minLength, bool bypass) {
    return bypass || minLength <= 0 || unicode::graphemeCount(text) >= static_cast<std::uint64_t>(minLength);
}

}  // namespace orv::LengthGate
