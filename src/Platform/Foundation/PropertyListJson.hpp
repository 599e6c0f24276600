#pragma once

#include "Platform/Foundation/PropertyListValue.hpp"

#include <string>
#include <string_view>
#include <variant>

namespace orv {

// The JSON form of a defaults domain: one object whose members are the keys. Bools, numbers, strings,
// arrays and objects map to themselves; integers are written without and doubles with a fraction or
// exponent (1.0), so each reads back as its own type. Bytes are written as {"$data": "<base64>"}. A
// dictionary with a single key starting with "$" would look like such a tag, so it is wrapped as
// {"$dictionary": {...}}; any other one-member object whose key starts with "$" is not readable.
//
// Reading is strict. A whole number beyond the int64 range reads as a double (the nearest one), so it never
// wraps and the other keys still load; null, unknown tags, bad base64 and nesting deeper than
// kPropertyListMaximumDepth make the whole text unreadable.

enum class DefaultsFileError { notJson, notAnObject, undecodableValue };

std::string_view toString(DefaultsFileError error);

// Expects storable values (finite doubles, UTF-8 text); throws nlohmann::json::exception otherwise.
std::string encodeDefaultsFile(const PropertyListValue::Dictionary& values);

std::variant<PropertyListValue::Dictionary, DefaultsFileError> decodeDefaultsFile(std::string_view text);

}  // namespace orv
