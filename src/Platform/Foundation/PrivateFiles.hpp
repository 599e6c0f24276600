#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace orv {

// File operations for files that hold the user's data: private modes and no state in which a crash leaves
// a half-written file.

// Creates the folder and any missing parents with mode 0700. An existing folder that others may use is
// tightened to the owner's bits; existing parents are left as they are.
std::error_code ensurePrivateDirectory(const std::filesystem::path& folder);

// The whole contents of a regular file. No value and no error when the file does not exist.
std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::error_code& error);

// Writes a temporary file (mode 0600) next to the file, flushes it to disk, renames it over the file and
// flushes the folder: readers see either the old contents or the new ones.
std::error_code replaceFileAtomically(const std::filesystem::path& file, std::string_view contents);

// The name of the file a temporary file of replaceFileAtomically() or copyAside() stands for ("notes.json" for
// "notes.json.tmp-a1B2c3"); none for any other name. One still there after its write was left by a crash.
std::optional<std::string_view> fileNameOfTemporaryFile(std::string_view name);

// "20261212T174700Z": the UTC time to the second, as the names of files kept aside carry it.
std::string utcStamp(std::chrono::system_clock::time_point time);

// Renames the file to "<name>.unreadable-<stamp>", or "<name>.unreadable-<stamp>-<n>" when that name is
// taken, never replacing anything. Returns the new path.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view stamp,
                                               std::error_code& error);

// Keeps the contents, flushed to disk, under the name moveAside() would give, leaving the file itself as it is.
std::optional<std::filesystem::path> copyAside(const std::filesystem::path& file, std::string_view contents,
                                               std::string_view stamp, std::error_code& error);

// Whether the name is one that moveAside() or copyAside() give a file of that name.
bool isKeptAsideName(std::string_view name, std::string_view fileName);

}  // namespace orv
