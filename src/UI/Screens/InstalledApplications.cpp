#include "UI/Screens/InstalledApplications.hpp"

#include "Platform/Foundation/ConfigDirectory.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <tuple>

namespace orv {
namespace {

constexpr std::string_view kSuffix = ".desktop";

// The keys of the "Desktop Entry" group; other groups (actions) are skipped.
std::map<std::string, std::string> desktopEntryKeys(const std::filesystem::path& file) {
    std::map<std::string, std::string> keys;
    std::ifstream stream(file);
    bool inEntry = false;
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inEntry || equals == std::string::npos) {
            continue;
        }
        std::string key = line.substr(0, equals);
        while (!key.empty() && key.back() == ' ') {
            key.pop_back();
        }
        const std::size_t valueStart = line.find_first_not_of(' ', equals + 1);
        // The first of a repeated key counts.
        keys.emplace(std::move(key), valueStart == std::string::npos ? std::string() : line.substr(valueStart));
    }
    return keys;
}

// A string value with its escapes (\s, \n, \t, \r, \\) read.
std::string unescaped(std::string_view value) {
    std::string text;
    for (std::size_t index = 0; index < value.size(); ++index) {
        if (value[index] != '\\' || index + 1 == value.size()) {
            text += value[index];
            continue;
        }
        switch (value[++index]) {
            case 's': text += ' '; break;
            case 'n': text += '\n'; break;
            case 't': text += '\t'; break;
            case 'r': text += '\r'; break;
            default: text += value[index]; break;
        }
    }
    return text;
}

std::optional<InstalledApplication> application(const std::filesystem::path& file, std::string entryName,
                                                const std::string& language) {
    const std::map<std::string, std::string> keys = desktopEntryKeys(file);
    const auto value = [&keys](const std::string& key) -> std::optional<std::string> {
        const auto found = keys.find(key);
        return found == keys.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    if (value("Type") != "Application" || value("NoDisplay") == "true" || value("Hidden") == "true") {
        return std::nullopt;
    }
    // An empty translation is a translation nobody wrote.
    std::optional<std::string> name = language.empty() ? std::nullopt : value("Name[" + language + "]");
    if (!name || name->empty()) {
        name = value("Name");
    }
    if (!name || name->empty()) {
        return std::nullopt;
    }
    // The rules match the class of the front window, which the entry names where it differs from the entry's own.
    const std::optional<std::string> windowClass = value("StartupWMClass");
    std::string identifier = windowClass && !windowClass->empty() ? unescaped(*windowClass) : std::move(entryName);
    return InstalledApplication{std::move(identifier), unescaped(*name), unescaped(value("Icon").value_or(""))};
}

// "kde/konsole.desktop" is "kde-konsole".
std::string entryNameOf(const std::filesystem::path& relative) {
    std::string name = relative.generic_string();
    name.resize(name.size() - kSuffix.size());
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

}  // namespace

DesktopEntryApplications::DesktopEntryApplications(std::vector<std::filesystem::path> dataFolders, std::string language)
    : dataFolders_(std::move(dataFolders)), language_(std::move(language)) {}

std::vector<std::filesystem::path> DesktopEntryApplications::standardDataFolders() {
    std::vector<std::filesystem::path> folders;
    if (const std::optional<std::filesystem::path> own = userDataDirectory()) {
        folders.push_back(own->parent_path());
    }
    const char* shared = std::getenv("XDG_DATA_DIRS");
    const std::string_view list = shared != nullptr && *shared != '\0' ? shared : "/usr/local/share:/usr/share";
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t colon = std::min(list.find(':', start), list.size());
        const std::filesystem::path folder(list.substr(start, colon - start));
        // Relative entries are to be ignored.
        if (folder.is_absolute()) {
            folders.push_back(folder);
        }
        start = colon + 1;
    }
    return folders;
}

std::vector<InstalledApplication> DesktopEntryApplications::applications() const {
    std::set<std::string> seen;
    std::vector<InstalledApplication> found;
    for (const std::filesystem::path& dataFolder : dataFolders_) {
        const std::filesystem::path folder = dataFolder / "applications";
        std::error_code error;
        std::vector<std::filesystem::path> files;
        for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
             !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
            if (entry->path().extension() == kSuffix && entry->is_regular_file(error)) {
                files.push_back(entry->path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& file : files) {
            std::string entryName = entryNameOf(file.lexically_relative(folder));
            // An earlier folder's entry hides this one, even when that entry is hidden itself.
            if (!seen.insert(entryName).second) {
                continue;
            }
            if (std::optional<InstalledApplication> app = application(file, std::move(entryName), language_)) {
                found.push_back(std::move(*app));
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const InstalledApplication& a, const InstalledApplication& b) {
        return std::tie(a.name, a.identifier) < std::tie(b.name, b.identifier);
    });
    return found;
}

}  // namespace orv
