#pragma once

#include "Support/MonotonicClock.hpp"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Pieces of the printed form of the engine's values: a case name with its payload in parentheses, each
// labelled payload as "label: value", strings in double quotation marks. The session shadow writes these
// into its log line, so they are meant to be read by a person.
namespace orv::textform {

// In double quotation marks; quotes, backslashes and control characters escaped so the text stays on one line.
std::string quoted(std::string_view text);
// Seconds since boot, exact to the nanosecond, without trailing zeros: "12.03s".
std::string instant(MonotonicInstant at);
// The shortest text that reads back as the same double.
std::string number(double value);
std::string number(std::int64_t value);
std::string number(std::uint64_t value);
// A bit set, in hexadecimal: "0x20100".
std::string bits(std::uint64_t value);
std::string boolean(bool value);

std::string labelled(std::string_view label, std::string_view value);
// "name(part, part, ...)".
std::string withPayload(std::string_view name, std::initializer_list<std::string> parts);
// "[item, item, ...]".
std::string list(const std::vector<std::string>& items);

}  // namespace orv::textform
