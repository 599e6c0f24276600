#pragma once

#include <string>
#include <string_view>

// Text as the simulated applications count it: in UTF-16 code units, like Accessibility.
namespace orv::sim {

std::u16string utf16(std::string_view utf8);
// A lone surrogate becomes U+FFFD, one unit for one, so offsets before it stay where they were.
std::string utf8(std::u16string_view units);

}  // namespace orv::sim
