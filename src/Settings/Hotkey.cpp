#include "Settings/Hotkey.hpp"

#include "Support/StrictJson.hpp"

#include <limits>

namespace orv {
namespace {

// Never wrapped or clamped: a key code the user did not choose would fire on the wrong key.
constexpr StrictJson::IntegerRule kUnsigned32{0, std::numeric_limits<std::uint32_t>::max(),
                                              StrictJson::BeyondRange::fails};

std::uint32_t unsigned32(const nlohmann::json& json) {
    return static_cast<std::uint32_t>(StrictJson::integer(json, kUnsigned32));
}

}  // namespace

nlohmann::json Hotkey::toJson() const { return {{"keyCode", keyCode}, {"modifiers", modifiers}}; }

std::optional<Hotkey> Hotkey::fromJson(const nlohmann::json& json) {
    return StrictJson::attempt(json, [](const nlohmann::json& value) {
        const nlohmann::json& object = StrictJson::object(value);
        return Hotkey{StrictJson::requiredField(object, "keyCode", unsigned32),
                      StrictJson::requiredField(object, "modifiers", unsigned32)};
    });
}

}  // namespace orv
