#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>

namespace orv {

// A keyboard shortcut: a virtual key code and a modifier mask, both as the system's hot key service takes
// them.
struct Hotkey {
    static constexpr std::uint32_t kSpaceKey = 49;
    static constexpr std::uint32_t kZKey = 6;
    static constexpr std::uint32_t kVKey = 9;
    static constexpr std::uint32_t kCKey = 8;
    static constexpr std::uint32_t kEscapeKey = 53;

    static constexpr std::uint32_t kCommand = 256;
    static constexpr std::uint32_t kShift = 512;
    static constexpr std::uint32_t kOption = 2048;
    static constexpr std::uint32_t kControl = 4096;

    std::uint32_t keyCode = 0;
    std::uint32_t modifiers = 0;

    // {"keyCode": ..., "modifiers": ...}
    nlohmann::json toJson() const;
    // Both members are required, each a whole number (49.0 reads as 49) from 0 to 2^32 - 1; anything else (a
    // fraction, a negative or larger number, text, null) is no value rather than a wrapped or rounded one.
    static std::optional<Hotkey> fromJson(const nlohmann::json& json);

    bool operator==(const Hotkey&) const = default;
};

}  // namespace orv
