#pragma once

#include "Platform/Foundation/PropertyListValue.hpp"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orv {

// The JSON form of a defaults domain: one object whose members are the keys. Bools, numbers, strings,
// arrays and objects map to themselves; integers are written without and doubles with a fraction or
// exponent (1.0), so each reads back as its own type. Bytes are written as {"$data": "<base64>"}. A
// dictionary with a single key starting with "$" would look like such a tag, so it is wrapped as
// {"$dictionary": {...}}; any other one-member object whose key starts with "$" is not readable.
//
// Reading is strict. A whole number beyond the int64 range reads as a double (the nearest one), so it never
// wraps. A key whose value holds anything else that is not readable (null, an unknown tag, bad base64,
// nesting deeper than kPropertyListMaximumDepth), anywhere inside it, is left out and the other keys load;
// only text that is not a JSON object is unreadable as a whole.

enum class DefaultsFileError { notJson, notAnObject };

struct DecodedDefaults {
    PropertyListValue::Dictionary values;
    // The keys left out.
    std::vector<std::string> undecodableKeys;
};

std::string_view toString(DefaultsFileError error);

// Expects storable values (finite doubles, UTF-8 text); throws nlohmann::json::exception otherwise.
std::string encodeDefaultsFile(const PropertyListValue::Dictionary& values);

std::variant<DecodedDefaults, DefaultsFileError> decodeDefaultsFile(std::string_view text);

}  // namespace orv
