#include "UI/Kit/OVBadgeTone.hpp"

namespace orv {
namespace {

// The blue badge's text is darker than the blue token, so that it reads on the pale blue fill.
constexpr KitColor kBlueBadgeText{0x24, 0x5B, 0x76};
// The amber token is too dark for a thin bar; bars use a brighter amber.
constexpr KitColor kAmberBar{0xD9, 0x77, 0x06};

}  // namespace

KitColor foreground(OVBadgeTone tone) {
    switch (tone) {
    case OVBadgeTone::neutral: return OVColor::ink2;
    case OVBadgeTone::green: return OVColor::greenInk;
    case OVBadgeTone::amber: return OVColor::amberInk;
    case OVBadgeTone::red: return OVColor::redInk;
    case OVBadgeTone::orange: return OVColor::accentInk;
    case OVBadgeTone::blue: return kBlueBadgeText;
    }
    return OVColor::ink2;
}

KitColor fill(OVBadgeTone tone) {
    switch (tone) {
    case OVBadgeTone::neutral: return OVColor::card;
    case OVBadgeTone::green: return OVColor::greenSoft;
    case OVBadgeTone::amber: return OVColor::amberSoft;
    case OVBadgeTone::red: return OVColor::redSoft;
    case OVBadgeTone::orange: return OVColor::accentTint;
    case OVBadgeTone::blue: return OVColor::blueSoft;
    }
    return OVColor::card;
}

KitColor border(OVBadgeTone tone) {
    switch (tone) {
    case OVBadgeTone::neutral: return OVColor::lineStrong;
    case OVBadgeTone::green: return OVColor::greenInk.opacity(0.25);
    case OVBadgeTone::amber: return OVColor::amberInk.opacity(0.25);
    // Red's soft fill is close to its ink, so its border is a little stronger.
    case OVBadgeTone::red: return OVColor::redInk.opacity(0.30);
    case OVBadgeTone::orange: return OVColor::accentInk.opacity(0.25);
    case OVBadgeTone::blue: return OVColor::blue.opacity(0.25);
    }
    return OVColor::lineStrong;
}

KitColor progressFill(OVBadgeTone tone) {
    switch (tone) {
    case OVBadgeTone::neutral: return OVColor::ink4;
    case OVBadgeTone::green: return OVColor::green;
    case OVBadgeTone::amber: return kAmberBar;
    case OVBadgeTone::red: return OVColor::red;
    case OVBadgeTone::orange: return OVColor::ink4;
    case OVBadgeTone::blue: return OVColor::blue;
    }
    return OVColor::ink4;
}

}  // namespace orv
