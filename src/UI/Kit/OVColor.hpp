#pragma once

#include <cstdint>

namespace orv {

// An sRGB colour as the kit stores it: whole bytes per channel and an alpha, so that the palette is exact
// and can be checked without a drawing library.
struct KitColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    double alpha = 1.0;

    // The same colour drawn at an opacity: the opacity multiplies the colour's own alpha.
    constexpr KitColor opacity(double factor) const { return KitColor{red, green, blue, alpha * factor}; }

    bool operator==(const KitColor&) const = default;
};

inline constexpr KitColor kClearColor{0, 0, 0, 0.0};
inline constexpr KitColor kWhiteColor{0xFF, 0xFF, 0xFF};

// The one palette of the settings and onboarding windows. Fixed sRGB values: they follow neither a light or
// dark appearance nor contrast settings.
struct OVColor {
    static constexpr KitColor paper{0xF5, 0xF1, 0xE8};
    static constexpr KitColor paperSunken{0xEF, 0xE9, 0xDC};
    static constexpr KitColor paperDeep{0xEB, 0xE4, 0xD3};
    static constexpr KitColor card{0xFB, 0xF8, 0xF1};
    static constexpr KitColor cardRaised{0xFE, 0xFC, 0xF6};
    static constexpr KitColor ink{0x1C, 0x1A, 0x14};
    static constexpr KitColor ink2{0x3A, 0x36, 0x2A};
    static constexpr KitColor ink3{0x6B, 0x65, 0x53};
    static constexpr KitColor ink4{0x94, 0x90, 0x7F};
    static constexpr KitColor ink5{0xB5, 0xB0, 0x9C};
    static constexpr KitColor line{0x1C, 0x1A, 0x14, 0.10};
    static constexpr KitColor lineStrong{0x1C, 0x1A, 0x14, 0.18};
    static constexpr KitColor lineHeavy{0x1C, 0x1A, 0x14, 0.32};
    static constexpr KitColor accent{0xEA, 0x5B, 0x1E};
    static constexpr KitColor accentTint{0xFB, 0xE2, 0xCF};
    static constexpr KitColor accentSoft{0xFD, 0xF0, 0xE3};
    static constexpr KitColor amber{0xC9, 0x8A, 0x00};
    static constexpr KitColor amberSoft{0xF6, 0xE4, 0xB3};
    static constexpr KitColor green{0x2E, 0x7D, 0x4F};
    static constexpr KitColor greenSoft{0xD6, 0xE9, 0xD8};
    static constexpr KitColor red{0xB8, 0x34, 0x1A};
    static constexpr KitColor redSoft{0xF5, 0xD7, 0xC9};
    static constexpr KitColor blue{0x2F, 0x6F, 0x8F};
    static constexpr KitColor blueSoft{0xE2, 0xEE, 0xF3};
    static constexpr KitColor greenInk{0x1F, 0x55, 0x35};
    static constexpr KitColor amberInk{0x6B, 0x45, 0x00};
    static constexpr KitColor redInk{0x7E, 0x1F, 0x0C};
    static constexpr KitColor accentInk{0x8C, 0x2F, 0x08};
};

}  // namespace orv
