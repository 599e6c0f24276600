#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// The path a "file:" URL names, percent-decoded; none for text that is no file URL (another scheme, a plain
// path, a broken escape).
std::optional<std::filesystem::path> pathOfFileUrl(std::string_view text);

// The absolute "file://" URL of the path, every byte but the unreserved characters and '/' percent-encoded.
std::string fileUrlString(const std::filesystem::path& path);

// The path as a standardized file URL gives it: "." and ".." resolved, no trailing slash.
std::filesystem::path standardizedPath(const std::filesystem::path& path);

}  // namespace orv
