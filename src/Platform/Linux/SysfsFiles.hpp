#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::SysfsFiles {

// An attribute's one line of text without its line break; none when missing, empty or not one short line.
std::optional<std::string> line(const std::filesystem::path& file);
// A whole unsigned decimal number and nothing else.
std::optional<std::uint64_t> unsignedNumber(const std::filesystem::path& file);
// A binary attribute, up to the limit; none when it cannot be read.
std::optional<std::vector<std::uint8_t>> bytes(const std::filesystem::path& file, std::size_t limit);
// Writes an attribute in place: the kernel owns the file, so there is no temporary file to rename.
bool write(const std::filesystem::path& file, std::string_view text);

}  // namespace orv::SysfsFiles
