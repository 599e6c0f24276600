#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orv {

// How an owner's text came: the property type of its answer.
enum class SelectionTextEncoding { utf8, latin1, compoundText };

// The text in UTF-8, decoded from the encoding it came in: UTF8_STRING as it is, STRING as ISO 8859-1, and
// COMPOUND_TEXT through its switches of character set (the ISO 8859 sets, the extended UTF-8 segments, and the
// Chinese, Japanese and Korean sets). None for bytes that do not decode.
std::optional<std::string> selectionTextAsUtf8(SelectionTextEncoding encoding, std::string_view bytes);

}  // namespace orv
