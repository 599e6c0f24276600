#include "Platform/Foundation/ConfigDirectory.hpp"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace orv {
namespace {

constexpr const char* kFolderName = "orvelandis";

std::optional<std::filesystem::path> absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    std::filesystem::path path(value);
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

std::optional<std::filesystem::path> homeFolder() {
    if (auto home = absoluteFromEnvironment("HOME")) {
        return home;
    }
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr) {
        return std::nullopt;
    }
    std::filesystem::path home(found->pw_dir);
    if (!home.is_absolute()) {
        return std::nullopt;
    }
    return home;
}

// The program's folder in the XDG base folder named by the variable, or in its default under the home folder.
std::optional<std::filesystem::path> xdgFolder(const char* variable, const std::filesystem::path& underHome) {
    if (auto base = absoluteFromEnvironment(variable)) {
        return *base / kFolderName;
    }
    if (auto home = homeFolder()) {
        return *home / underHome / kFolderName;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> userDefaultsDirectory() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

std::optional<std::filesystem::path> userDataDirectory() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

std::optional<std::filesystem::path> userRuntimeDirectory() {
    if (auto runtime = absoluteFromEnvironment("XDG_RUNTIME_DIR")) {
        return *runtime / kFolderName;
    }
    return userDataDirectory();
}

}  // namespace orv
