#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace orv {

// How deeply arrays and dictionaries may nest in a stored value: far beyond any real setting, and low
// enough that reading a damaged file cannot exhaust the stack.
inline constexpr int kPropertyListMaximumDepth = 256;

// One value the user defaults can hold: bool, integer, double, UTF-8 string, bytes, array or dictionary.
// The numeric constructors take only their own kind of number, so 1 is an integer, 1.0 a double and a
// pointer never turns into a bool.
class PropertyListValue {
public:
    using Data = std::vector<std::uint8_t>;
    using Array = std::vector<PropertyListValue>;
    using Dictionary = std::map<std::string, PropertyListValue, std::less<>>;
    using Storage = std::variant<bool, std::int64_t, double, std::string, Data, Array, Dictionary>;

    template <std::same_as<bool> T>
    PropertyListValue(T value) : storage_(value) {}

    // Unsigned 64-bit numbers are left out: half of them do not fit.
    template <std::integral T>
        requires(!std::same_as<T, bool> && (std::signed_integral<T> || sizeof(T) < sizeof(std::int64_t)))
    PropertyListValue(T value) : storage_(static_cast<std::int64_t>(value)) {}

    template <std::floating_point T>
    PropertyListValue(T value) : storage_(static_cast<double>(value)) {}

    PropertyListValue(std::string value) : storage_(std::move(value)) {}
    PropertyListValue(const char* value) : storage_(std::string(value)) {}
    PropertyListValue(Data value) : storage_(std::move(value)) {}
    PropertyListValue(Array value) : storage_(std::move(value)) {}
    PropertyListValue(Dictionary value) : storage_(std::move(value)) {}

    const Storage& storage() const { return storage_; }

    // The value when it holds a T, else null.
    template <class T>
    const T* getIf() const {
        return std::get_if<T>(&storage_);
    }

    bool operator==(const PropertyListValue&) const = default;

private:
    Storage storage_;
};

}  // namespace orv
