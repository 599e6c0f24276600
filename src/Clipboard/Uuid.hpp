#pragma once

#include <array>
#include <compare>
#include <cstdint>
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

    friend auto operator<=>(const Uuid&, const Uuid&) = default;
};

}  // namespace orv
