#include "UI/Kit/OVButtonStyle.hpp"

namespace orv {
namespace {

// A darker orange than the accent, so the filled button keeps an edge on the paper.
constexpr KitColor kAccentButtonBorder{0xB9, 0x46, 0x12};

}  // namespace

OVButtonColors buttonColors(OVButtonStyle style) {
    switch (style) {
    case OVButtonStyle::standard: return {OVColor::ink, OVColor::card, OVColor::lineStrong, std::nullopt};
    case OVButtonStyle::primary: return {OVColor::cardRaised, OVColor::ink, OVColor::ink, std::nullopt};
    case OVButtonStyle::accent:
        return {kWhiteColor, OVColor::accent, kAccentButtonBorder, kWhiteColor.opacity(0.25)};
    case OVButtonStyle::danger: return {OVColor::red, OVColor::card, OVColor::red.opacity(0.3), std::nullopt};
    case OVButtonStyle::ghost: return {OVColor::ink3, kClearColor, kClearColor, std::nullopt};
    }
    return {OVColor::ink, OVColor::card, OVColor::lineStrong, std::nullopt};
}

}  // namespace orv
