#include "App/Machine/MacHardwareInfo.hpp"

#include "Support/Unicode.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace orv {
namespace {

struct FamilyName {
    std::string_view prefix;
    std::string_view name;
};

// Tried in order: a longer family that shares its start with a shorter one comes first.
constexpr FamilyName kFamilies[] = {
    {"MacBookPro", "MacBook Pro"}, {"MacBookAir", "MacBook Air"}, {"MacBook", "MacBook"}, {"Macmini", "Mac mini"},
    {"MacPro", "Mac Pro"},         {"iMacPro", "iMac Pro"},       {"iMac", "iMac"},       {"MacStudio", "Mac Studio"},
};

// Every name test of the machine's model ignores case.
bool containsIgnoringCase(std::string_view text, std::string_view part) {
    return unicode::caseFolded(text).find(unicode::caseFolded(part)) != std::string::npos;
}

// Half a pixel rounds away from zero; a size no int can hold is no size.
std::optional<int> roundedPixels(double value) {
    const double rounded = std::round(value);
    if (!std::isfinite(rounded) || rounded < INT_MIN || rounded > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

// An unknown size counts as no long side and an unbounded short one, so the size rules never guess a panel.
int longSide(const MacHardwareInfo& info) {
    return std::max(info.panelWidth.value_or(0), info.panelHeight.value_or(0));
}

int shortSide(const MacHardwareInfo& info) {
    return std::min(info.panelWidth.value_or(INT_MAX), info.panelHeight.value_or(INT_MAX));
}

bool eitherContains(const MacHardwareInfo& info, std::string_view inName, std::string_view inIdentifier) {
    return containsIgnoringCase(info.modelName, inName) || containsIgnoringCase(info.modelIdentifier, inIdentifier);
}

}  // namespace

MacHardwareInfo MacHardwareInfo::make(const HardwareReadings& readings, std::string_view fallbackName) {
    MacHardwareInfo info;
    info.modelIdentifier = readings.modelIdentifier.value_or("");
    if (auto name = modelNameForIdentifier(info.modelIdentifier)) {
        info.modelName = *name;
    } else {
        info.modelName = readings.computerName.value_or(std::string(fallbackName));
    }
    info.chip = readings.chip;
    if (readings.panelSize) {
        auto width = roundedPixels(readings.panelSize->width);
        auto height = roundedPixels(readings.panelSize->height);
        if (width && height) {
            info.panelWidth = width;
            info.panelHeight = height;
        }
    }
    return info;
}

std::optional<std::string> MacHardwareInfo::modelNameForIdentifier(std::string_view identifier) {
    for (const FamilyName& family : kFamilies) {
        if (identifier.starts_with(family.prefix)) {
            return std::string(family.name);
        }
    }
    return std::nullopt;
}

std::optional<int> MacHardwareInfo::macBookProMajor(std::string_view identifier) {
    constexpr std::string_view kPrefix = "MacBookPro";
    if (!identifier.starts_with(kPrefix)) {
        return std::nullopt;
    }
    // The number starts at the first digit and ends at a comma ("18,3"); it must be all digits.
    std::string_view rest = identifier.substr(std::min(identifier.find_first_of("0123456789"), identifier.size()));
    if (rest.empty()) {
        return std::nullopt;
    }
    const std::string_view piece = rest.substr(0, rest.find(','));
    int major = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), major);
    if (error != std::errc() || end != piece.data() + piece.size()) {
        return std::nullopt;
    }
    return major;
}

std::string MacHardwareInfo::deviceLabel(const LocalizedBundle& texts) const {
    return DisplayNaming::machineShortName(model(), texts);
}

MacHardwareInfo::Family MacHardwareInfo::family() const {
    if (eitherContains(*this, "MacBook Pro", "MacBookPro")) {
        return Family::macBookPro;
    }
    if (eitherContains(*this, "MacBook Air", "MacBookAir")) {
        return Family::macBookAir;
    }
    if (eitherContains(*this, "MacBook", "MacBook")) {
        return Family::macBook;
    }
    return Family::other;
}

std::optional<int> MacHardwareInfo::minimumAdapterWatts() const {
    const int longer = longSide(*this);
    const int shorter = shortSide(*this);
    switch (family()) {
        case Family::macBookPro:
            if (longer >= 3400)
                return 140;
            if (longer >= 3050 && shorter >= 1900)
                return 96;
            if (longer >= 3000)
                return 67;
            if (longer >= 2880 && shorter >= 1800)
                return 87;
            if (longer >= 1)
                return 61;
            // No panel size: the generation decides between the older 61 W and the newer 67 W models.
            return macBookProMajor(modelIdentifier).value_or(INT_MAX) < 18 ? 61 : 67;
        case Family::macBookAir: return longer >= 2880 ? 35 : 30;
        case Family::macBook: return 20;
        case Family::other: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> MacHardwareInfo::fastChargeWatts() const {
    const int longer = longSide(*this);
    switch (family()) {
        case Family::macBookPro: {
            const auto major = macBookProMajor(modelIdentifier);
            const bool qualifies = major ? *major >= 18 : longer >= 3000;
            if (!qualifies) {
                return std::nullopt;
            }
            return longer >= 3400 ? 140 : 96;
        }
        case Family::macBookAir:
            if (!airSupportsFastCharge(longer, shortSide(*this))) {
                return std::nullopt;
            }
            return longer >= 2880 ? 70 : 67;
        case Family::macBook:
        case Family::other: return std::nullopt;
    }
    return std::nullopt;
}

bool MacHardwareInfo::airSupportsFastCharge(int longSide, int shortSide) const {
    if (longSide >= 2880 || shortSide >= 1664) {
        return true;
    }
    if (!chip) {
        return false;
    }
    return std::ranges::any_of(std::initializer_list<std::string_view>{"M2", "M3", "M4", "M5"},
                               [&](std::string_view generation) { return containsIgnoringCase(*chip, generation); });
}

}  // namespace orv
