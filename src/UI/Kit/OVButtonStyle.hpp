#pragma once

#include "UI/Kit/OVColor.hpp"

#include <optional>

namespace orv {

// `standard` is the plain card button (the word `default` is taken by the language).
enum class OVButtonStyle { standard, primary, accent, danger, ghost };

struct OVButtonColors {
    KitColor text;  // title and symbol
    KitColor fill;
    KitColor border;
    // A hard line one point below the button, drawn only by styles that have one.
    std::optional<KitColor> highlight;

    bool operator==(const OVButtonColors&) const = default;
};

OVButtonColors buttonColors(OVButtonStyle style);

}  // namespace orv
