#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// The desktop entries that start the program: the applications menu's, made when the program is installed, and
// the one the session reads at login.
struct DesktopEntry {
    // An entry named after the program that starts `executable`, followed by `argument` when one is given, and
    // then holds `moreKeys` ("Key=value" lines). The Exec line is quoted and escaped so that the session's
    // launcher splits it back into exactly these arguments. Nothing for an executable path that an entry cannot
    // hold (not UTF-8, or with control characters other than tab and line breaks).
    static std::optional<std::string> text(const std::filesystem::path& executable, std::string_view argument,
                                           std::string_view moreKeys);

    // The applications menu's entry for the program installed at this path, shown with the icon installed under
    // the program's identifier.
    static std::optional<std::string> menuEntryText(const std::filesystem::path& executable);
};

}  // namespace orv
