#include "Settings/Hotkey.hpp"

#include <nlohmann/json.hpp>

#include <limits>

namespace orv {
namespace {

std::optional<std::uint32_t> unsigned32(const nlohmann::json& json, const char* member) {
    const auto found = json.find(member);
    if (found == json.end()) {
        return std::nullopt;
    }
    constexpr std::uint64_t kMaximum = std::numeric_limits<std::uint32_t>::max();
    // Parsed text gives unsigned numbers for non-negative integers; JSON built in code may hold signed ones.
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        return value <= kMaximum ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(value)) : std::nullopt;
    }
    if (found->is_number_integer()) {
        const auto value = found->get<std::int64_t>();
        return value >= 0 && static_cast<std::uint64_t>(value) <= kMaximum
                   ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(value))
                   : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

nlohmann::json Hotkey::toJson() const { return {{"keyCode", keyCode}, {"modifiers", modifiers}}; }

std::optional<Hotkey> Hotkey::fromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    const std::optional<std::uint32_t> keyCode = unsigned32(json, "keyCode");
    const std::optional<std::uint32_t> modifiers = unsigned32(json, "modifiers");
    if (!keyCode || !modifiers) {
        return std::nullopt;
    }
    return Hotkey{*keyCode, *modifiers};
}

}  // namespace orv
