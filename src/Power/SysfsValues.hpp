#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace orv::SysfsValues {

// A value file's text without its trailing line break; absent when the file is missing, unreadable, empty or
// too long to be a value.
std::optional<std::string> text(const std::filesystem::path& file);

// A whole decimal integer, optionally negative, and nothing else; absent for anything else or past 64 bits.
std::optional<std::int64_t> integer(const std::filesystem::path& file);

// The value divided by the divisor and rounded, when the result fits an int.
std::optional<int> scaledToInt(std::optional<double> value, double divisor);

}  // namespace orv::SysfsValues
