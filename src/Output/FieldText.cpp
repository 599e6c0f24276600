#include "Output/FieldText.hpp"

#include "Support/Unicode.hpp"

#include <algorithm>

namespace orv::fieldtext {
namespace {

std::int64_t length(const std::u16string& units) {
    return static_cast<std::int64_t>(units.size());
}

bool liesInside(const std::u16string& units, std::int64_t location, std::int64_t rangeLength) {
    return location >= 0 && rangeLength >= 0 && location <= length(units) && rangeLength <= length(units) - location;
}

}  // namespace

std::int64_t clampedLocation(std::string_view value, std::int64_t location) {
    return std::clamp<std::int64_t>(location, 0, static_cast<std::int64_t>(unicode::utf16Length(value)));
}

std::string prefixBefore(std::string_view value, std::int64_t location) {
    const std::u16string units = unicode::utf16Units(value);
    const auto end = std::clamp<std::int64_t>(location, 0, length(units));
    return unicode::fromUtf16Units(std::u16string_view(units).substr(0, static_cast<std::size_t>(end)));
}

std::optional<std::string> slice(std::string_view value, std::int64_t location, std::int64_t rangeLength) {
    const std::u16string units = unicode::utf16Units(value);
    if (!liesInside(units, location, rangeLength)) {
        return std::nullopt;
    }
    return unicode::fromUtf16Units(
        std::u16string_view(units).substr(static_cast<std::size_t>(location), static_cast<std::size_t>(rangeLength)));
}

std::optional<Spliced> splice(std::string_view value, std::int64_t location, std::int64_t rangeLength,
                              std::string_view replacement) {
    std::u16string units = unicode::utf16Units(value);
    if (!liesInside(units, location, rangeLength)) {
        return std::nullopt;
    }
    const std::u16string inserted = unicode::utf16Units(replacement);
    units.replace(static_cast<std::size_t>(location), static_cast<std::size_t>(rangeLength), inserted);
    return Spliced{unicode::fromUtf16Units(units), location + length(inserted)};
}

}  // namespace orv::fieldtext
