#include "Platform/Sim/SimUtf16.hpp"

#include "Support/Unicode.hpp"

namespace orv::sim {

std::u16string utf16(std::string_view utf8) {
    std::u16string units;
    for (char32_t scalar : unicode::scalars(utf8)) {
        if (scalar < 0x10000) {
            units.push_back(static_cast<char16_t>(scalar));
        } else {
            scalar -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (scalar >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (scalar & 0x3FF)));
        }
    }
    return units;
}

std::string utf8(std::u16string_view units) {
    std::string text;
    for (std::size_t index = 0; index < units.size(); ++index) {
        const char16_t unit = units[index];
        const bool pairs = unit >= 0xD800 && unit < 0xDC00 && index + 1 < units.size() && units[index + 1] >= 0xDC00 &&
                           units[index + 1] < 0xE000;
        if (pairs) {
            unicode::appendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[++index] - 0xDC00));
        } else {
            // appendUtf8 writes a lone surrogate as U+FFFD.
            unicode::appendUtf8(text, unit);
        }
    }
    return text;
}

}  // namespace orv::sim
