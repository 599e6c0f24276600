#include "Settings/DisplayVisualModeSettings.hpp"

#include "Support/StrictJson.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace orv {
namespace {

// The float's shortest decimal form read back as a double, so the stored text says 0.3 and not the float's
// full expansion 0.30000001192092896; reading it back as a float gives the same float.
double shortestDouble(float value) {
    char buffer[64];
    const std::to_chars_result printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = value;
    if (printed.ec == std::errc()) {
        std::from_chars(buffer, printed.ptr, result);
    }
    return result;
}

// Clamped to 0...1; a number no float can hold is no warmth.
float warmthValue(const nlohmann::json& json) {
    const double value = StrictJson::number(json);
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        StrictJson::fail();
    }
    return std::clamp(static_cast<float>(value), 0.0F, 1.0F);
}

}  // namespace

nlohmann::json DisplayVisualModeSettings::toJson() const {
    return {{"warmth", shortestDouble(warmth)}, {"inverted", inverted}};
}

std::optional<DisplayVisualModeSettings> DisplayVisualModeSettings::fromJson(const nlohmann::json& json) {
    return StrictJson::attempt(json, [](const nlohmann::json& value) {
        const nlohmann::json& object = StrictJson::object(value);
        DisplayVisualModeSettings settings;
        StrictJson::optionalField(object, "warmth", settings.warmth, warmthValue);
        StrictJson::optionalField(object, "inverted", settings.inverted, StrictJson::boolean);
        return settings;
    });
}

}  // namespace orv
