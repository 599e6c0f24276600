#include "App/Launch/DesktopEntry.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>

namespace orv {
namespace {

// Characters that make the launcher read an argument differently unless it is quoted.
constexpr std::string_view kReservedInExec = " \t\n\"'\\><~|&;$*?#()`";
// Inside quotes these still need a backslash.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

// Entry values are read with their own escapes, a layer below the Exec quoting.
std::string escapedValue(std::string_view value) {
    std::string escaped;
    for (char c : value) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\t': escaped += "\\t"; break;
            case '\r': escaped += "\\r"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string execArgument(std::string_view argument) {
    const bool needsQuotes = argument.empty() || argument.find_first_of(kReservedInExec) != std::string_view::npos;
    std::string quoted = needsQuotes ? "\"" : "";
    for (char c : argument) {
        if (c == '%') {
            // A single percent sign would start a field code.
            quoted += "%%";
            continue;
        }
        if (needsQuotes && kEscapedInQuotes.find(c) != std::string_view::npos) {
            quoted += '\\';
        }
        quoted += c;
    }
    if (needsQuotes) {
        quoted += '"';
    }
    return quoted;
}

}  // namespace

std::optional<std::string> DesktopEntry::text(const std::filesystem::path& executable, std::string_view argument,
                                              std::string_view moreKeys) {
    const std::string path = executable.lexically_normal().string();
    // Entry values are UTF-8 without control characters; tab and line breaks have escapes.
    const bool holdsControl = std::ranges::any_of(path, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7f;
    });
    if (holdsControl || !unicode::isValidUtf8(path)) {
        return std::nullopt;
    }
    std::string exec = execArgument(path);
    if (!argument.empty()) {
        exec += " " + execArgument(argument);
    }
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Orvelandis\n"
           "Exec=" +
           escapedValue(exec) + "\n" + std::string(moreKeys);
}

std::optional<std::string> DesktopEntry::menuEntryText(const std::filesystem::path& executable) {
    // The name is the same in every language; what the program does is said in each of its own.
    return text(executable, {},
                "Name[ru]=Orvelandis\n"
                "Comment=Fixes words typed in the wrong keyboard layout, English or Russian\n"
                "Comment[ru]=Исправляет слова, набранные не в той раскладке, английской или русской\n"
                "Icon=" +
                    std::string(kBundleIdentifier) +
                    "\n"
                    "StartupWMClass=" +
                    std::string(kWindowClass) +
                    "\n"
                    "Terminal=false\n"
                    "Categories=Utility;\n");
}

}  // namespace orv
