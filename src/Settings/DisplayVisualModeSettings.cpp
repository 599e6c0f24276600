#include "Settings/DisplayVisualModeSettings.hpp"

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

}  // namespace

nlohmann::json DisplayVisualModeSettings::toJson() const {
    return {{"warmth", shortestDouble(warmth)}, {"inverted", inverted}};
}

std::optional<DisplayVisualModeSettings> DisplayVisualModeSettings::fromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    DisplayVisualModeSettings settings;
    if (const auto warmth = json.find("warmth"); warmth != json.end() && !warmth->is_null()) {
        if (!warmth->is_number()) {
            return std::nullopt;
        }
        // Parsed JSON never holds NaN or infinity, but a value built in code may; neither is a warmth.
        const double value = warmth->get<double>();
        if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        settings.warmth = std::clamp(static_cast<float>(value), 0.0F, 1.0F);
    }
    if (const auto inverted = json.find("inverted"); inverted != json.end() && !inverted->is_null()) {
        if (!inverted->is_boolean()) {
            return std::nullopt;
        }
        settings.inverted = inverted->get<bool>();
    }
    return settings;
}

}  // namespace orv
