#include "Settings/Hotkey.hpp"

#include "Support/StrictJson.hpp"

#include <array>
#include <limits>
#include <utility>

namespace orv {
namespace {

// Never wrapped or clamped: a key code the user did not choose would fire on the wrong key.
constexpr StrictJson::IntegerRule kUnsigned32{0, std::numeric_limits<std::uint32_t>::max(),
                                              StrictJson::BeyondRange::fails};

std::uint32_t unsigned32(const nlohmann::json& json) {
    return static_cast<std::uint32_t>(StrictJson::integer(json, kUnsigned32));
}

// Each modifier's bit in a hotkey's mask and in event flags.
constexpr std::array<std::pair<std::uint32_t, std::uint64_t>, 4> kModifierBits = {{
    {Hotkey::kControl, Hotkey::kControlFlag},
    {Hotkey::kOption, Hotkey::kOptionFlag},
    {Hotkey::kShift, Hotkey::kShiftFlag},
    {Hotkey::kCommand, Hotkey::kCommandFlag},
}};

constexpr std::uint32_t kFirstModifierKey = 54;
constexpr std::uint32_t kLastModifierKey = 63;

}  // namespace

nlohmann::json Hotkey::toJson() const {
    return {{"keyCode", keyCode}, {"modifiers", modifiers}};
}

std::optional<Hotkey> Hotkey::fromJson(const nlohmann::json& json) {
    return StrictJson::attempt(json, [](const nlohmann::json& value) {
        const nlohmann::json& object = StrictJson::object(value);
        return Hotkey{StrictJson::requiredField(object, "keyCode", unsigned32),
                      StrictJson::requiredField(object, "modifiers", unsigned32)};
    });
}

std::optional<Hotkey> Hotkey::fromEvent(std::uint32_t keyCode, std::uint64_t modifierFlags) {
    if ((keyCode >= kFirstModifierKey && keyCode <= kLastModifierKey) || keyCode == kEscapeKey) {
        return std::nullopt;
    }
    const std::uint32_t mask = carbonModifiers(modifierFlags);
    if ((mask & (kCommand | kOption | kControl)) == 0) {
        return std::nullopt;
    }
    return Hotkey{keyCode, mask};
}

std::uint32_t Hotkey::carbonModifiers(std::uint64_t modifierFlags) {
    std::uint32_t mask = 0;
    for (const auto& [modifier, flag] : kModifierBits) {
        if ((modifierFlags & flag) != 0) {
            mask |= modifier;
        }
    }
    return mask;
}

std::uint64_t Hotkey::cgEventFlags() const {
    std::uint64_t flags = 0;
    for (const auto& [modifier, flag] : kModifierBits) {
        if ((modifiers & modifier) != 0) {
            flags |= flag;
        }
    }
    return flags;
}

bool Hotkey::matches(std::uint32_t eventKeyCode, std::uint64_t modifierFlags) const {
    return eventKeyCode == keyCode && carbonModifiers(modifierFlags) == modifiers;
}

}  // namespace orv
