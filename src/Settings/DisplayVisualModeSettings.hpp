#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace orv {

// The colour treatment of one display, kept per display inside the display visual modes setting.
struct DisplayVisualModeSettings {
    float warmth = 0;  // 0 (none) to 1 (full warm tint)
    bool inverted = false;

    // Both members are always written.
    nlohmann::json toJson() const;
    // A missing or null member takes its default and warmth is clamped to 0...1; anything but an object, a
    // member of the wrong type or a warmth no float can hold is no value, and the caller keeps its default.
    static std::optional<DisplayVisualModeSettings> fromJson(const nlohmann::json& json);

    bool operator==(const DisplayVisualModeSettings&) const = default;
};

}  // namespace orv
