#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// A 128-bit identifier. Its text is 36 characters, 8-4-4-4-12 hexadecimal digits; it is printed in upper case
// and read in either case.
struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    static std::optional<Uuid> parse(std::string_view text);
    // Version 4, variant 1.
    static Uuid random();

    std::string string() const;

    // In the order of their texts. Compared a half at a time rather than byte by byte: identifiers are the keys of
    // the maps the clipboard panel looks up for every row at every key.
    friend std::strong_ordering operator<=>(const Uuid& left, const Uuid& right) {
        if (const auto order = left.half(0) <=> right.half(0); order != 0) {
            return order;
        }
        return left.half(1) <=> right.half(1);
    }
    friend bool operator==(const Uuid&, const Uuid&) = default;

private:
    // Eight bytes read most significant first, so that comparing halves compares the bytes in order.
    std::uint64_t half(std::size_t which) const {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + which * sizeof word, sizeof word);
        if constexpr (std::endian::native == std::endian::little) {
            word = __builtin_bswap64(word);
        }
        return word;
    }
};

}  // namespace orv
