#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Positions in another application's field are UTF-16 code units. These cut and splice a field's value at
// such positions; a cut through a surrogate pair leaves U+FFFD in place of the lone half.
namespace orv::fieldtext {

// The location moved into 0 ... the value's length.
std::int64_t clampedLocation(std::string_view value, std::int64_t location);
// The text before the location, clamped into the value.
std::string prefixBefore(std::string_view value, std::int64_t location);
// The text of the range; none when the range is negative or reaches past the end.
std::optional<std::string> slice(std::string_view value, std::int64_t location, std::int64_t length);

struct Spliced {
    std::string value;
    std::int64_t caret = 0;  // just after the inserted text

    bool operator==(const Spliced&) const = default;
};
// The value with the range replaced; none when the range does not lie inside the value.
std::optional<Spliced> splice(std::string_view value, std::int64_t location, std::int64_t length,
                              std::string_view replacement);

}  // namespace orv::fieldtext
