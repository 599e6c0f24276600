#pragma once

#include "Support/EnumStrings.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Readers for the JSON the program stores. Each reads one value and throws DecodeFailure when it is not what
// it must be, so that a decoder reads like the document it decodes and one catch ends it at any depth.
namespace orv::StrictJson {

using Json = nlohmann::json;

// The field is in our own key names ("dailyBuckets.automaticCorrections"), never stored text, so it may be
// logged; it is empty when the value itself failed.
struct DecodeFailure {
    std::string field;
};

[[noreturn]] void fail();

// The value the text holds, or discarded when it is no JSON or nests containers deeper than the limit. The parse
// itself keeps its nesting on the heap, but copying, comparing and printing a value recurse once per level:
// text read from disk must not decide how deep that goes.
Json parseWithinDepth(std::string_view text, std::size_t maximumDepth);

// What a whole number beyond its range reads as: the nearest bound, or a failure.
enum class BeyondRange { saturates, fails };

struct IntegerRule {
    std::int64_t minimum = std::numeric_limits<std::int64_t>::min();
    std::int64_t maximum = std::numeric_limits<std::int64_t>::max();
    BeyondRange beyond = BeyondRange::fails;
};

// A whole number: a JSON integer or a number without a fraction, so 1.0 reads as 1 and 1e30 as a number
// beyond any range. A fraction, a NaN or infinity (only JSON built in code holds those) and every other type
// fail.
std::int64_t integer(const Json& value, IntegerRule rule);
// Any finite number.
double number(const Json& value);
std::string string(const Json& value);
bool boolean(const Json& value);
const Json& object(const Json& value);

// The case whose stored form is the string, exactly.
template <class E>
E enumCase(const Json& value) {
    if (!value.is_string()) {
        fail();
    }
    const std::optional<E> decoded = fromString<E>(value.get_ref<const std::string&>());
    if (!decoded) {
        fail();
    }
    return *decoded;
}

// Runs a read, naming the key in front of the field that failed inside it.
template <class Read>
auto within(std::string_view key, Read read) {
    try {
        return read();
    } catch (DecodeFailure& failure) {
        failure.field = std::string(key) + (failure.field.empty() ? "" : ".") + failure.field;
        throw;
    }
}

// The member, or null when the object lacks it or holds null there: both mean no value.
const Json* member(const Json& object, std::string_view key);

template <class Read>
auto requiredField(const Json& object, std::string_view key, Read read) {
    const Json* value = member(object, key);
    if (value == nullptr) {
        throw DecodeFailure{std::string(key)};
    }
    return within(key, [&] { return read(*value); });
}

// Without a value the field keeps what it holds, its default.
template <class T, class Read>
void optionalField(const Json& object, std::string_view key, T& field, Read read) {
    if (const Json* value = member(object, key)) {
        field = within(key, [&] { return read(*value); });
    }
}

// All or nothing: one element that fails fails the container.
template <class Read>
auto arrayOf(const Json& value, Read read) {
    if (!value.is_array()) {
        fail();
    }
    std::vector<decltype(read(value))> values;
    values.reserve(value.size());
    for (const Json& element : value) {
        values.push_back(read(element));
    }
    return values;
}

// The member names are stored text, so a failure names only the field inside the member.
template <class Read>
auto dictionaryOf(const Json& value, Read read) {
    if (!value.is_object()) {
        fail();
    }
    std::map<std::string, decltype(read(value))> values;
    for (const auto& [key, element] : value.items()) {
        values.emplace(key, read(element));
    }
    return values;
}

// The value read, or none when it fails.
template <class Read>
auto attempt(const Json& value, Read read) -> std::optional<decltype(read(value))> {
    try {
        return read(value);
    } catch (const DecodeFailure&) {
        return std::nullopt;
    }
}

// A container read element by element: an element that fails is left out and counted, so that one bad element
// never costs the others.
template <class Container>
struct Partial {
    Container values;
    std::size_t skipped = 0;
};

template <class Read>
auto eachElement(const Json& value, Read read) {
    if (!value.is_array()) {
        fail();
    }
    Partial<std::vector<decltype(read(value))>> result;
    result.values.reserve(value.size());
    for (const Json& element : value) {
        if (auto decoded = attempt(element, read)) {
            result.values.push_back(std::move(*decoded));
        } else {
            ++result.skipped;
        }
    }
    return result;
}

template <class Read>
auto eachMember(const Json& value, Read read) {
    if (!value.is_object()) {
        fail();
    }
    Partial<std::map<std::string, decltype(read(value))>> result;
    for (const auto& [key, element] : value.items()) {
        if (auto decoded = attempt(element, read)) {
            result.values.emplace(key, std::move(*decoded));
        } else {
            ++result.skipped;
        }
    }
    return result;
}

}  // namespace orv::StrictJson
