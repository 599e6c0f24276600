#include "Platform/Foundation/Bundle.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <cstdio>
#include <memory>
#include <system_error>

namespace orv {
namespace {

const Log& bundleLog() {
    static const Log log(std::string(kBundleIdentifier), "bundle");
    return log;
}

// A name that, joined to a folder, names an entry of that folder and nothing else.
bool isPlainName(std::string_view name) {
    constexpr std::string_view kSeparators("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kSeparators) == std::string_view::npos;
}

std::optional<std::string> resourceFileName(std::string_view name, std::string_view type) {
    if (!isPlainName(name)) {
        return std::nullopt;
    }
    if (type.empty()) {
        return std::string(name);
    }
    if (!isPlainName(type)) {
        return std::nullopt;
    }
    return std::string(name) + "." + std::string(type);
}

bool isResource(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return std::filesystem::is_regular_file(status) || std::filesystem::is_directory(status);
}

std::filesystem::path localizationFolder(std::string_view localization) {
    return std::string(localization) + ".lproj";
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!stream) {
        return std::nullopt;
    }
    std::string contents;
    char buffer[16384];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0) {
        contents.append(buffer, count);
    }
    if (std::ferror(stream.get())) {
        return std::nullopt;
    }
    return contents;
}

std::filesystem::path mainResourcePath() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        bundleLog().error("cannot locate the running executable: {}", logPublic(error.message()));
        return {};
    }
    return Bundle::programResourceRoot(executable);
}

}  // namespace

Bundle::Bundle(std::filesystem::path resourceRoot, std::vector<std::string> preferredLocalizations)
    : root_(std::move(resourceRoot)) {
    for (std::string& localization : preferredLocalizations) {
        if (isPlainName(localization)) {
            localizations_.push_back(std::move(localization));
        } else {
            bundleLog().error("ignoring localization {}: not a folder name", logPrivate(localization));
        }
    }
}

const Bundle& Bundle::main() {
    static const Bundle bundle(mainResourcePath());
    return bundle;
}

std::filesystem::path Bundle::programResourceRoot(const std::filesystem::path& executable) {
    const std::filesystem::path prefix = executable.parent_path().parent_path();
    for (std::filesystem::path root : {prefix / "share/orvelandis", prefix / "resources"}) {
        std::error_code error;
        if (std::filesystem::is_directory(root, error)) {
            return root;
        }
    }
    bundleLog().error("no resources found for {}", logPublic(executable.string()));
    return {};
}

std::optional<std::filesystem::path> Bundle::pathForResource(std::string_view name, std::string_view type) const {
    const std::optional<std::string> fileName = resourceFileName(name, type);
    // An empty root would make every path relative to the working directory.
    if (!fileName || root_.empty()) {
        return std::nullopt;
    }
    for (const std::string& localization : localizations_) {
        std::filesystem::path path = root_ / localizationFolder(localization) / *fileName;
        if (isResource(path)) {
            return path;
        }
    }
    std::filesystem::path path = root_ / *fileName;
    if (isResource(path)) {
        return path;
    }
    return std::nullopt;
}

std::string Bundle::localizedString(std::string_view key, std::string_view value, std::string_view table) const {
    for (const StringsTable& strings : tablesNamed(table.empty() ? "Localizable" : table)) {
        if (const std::optional<std::string_view> found = strings.lookup(key)) {
            return std::string(*found);
        }
    }
    return std::string(value.empty() ? key : value);
}

std::optional<StringsTable> Bundle::loadTable(std::string_view localization, const std::string& fileName) const {
    const std::filesystem::path relative =
        localization.empty() ? std::filesystem::path(fileName) : localizationFolder(localization) / fileName;
    const std::filesystem::path path = root_ / relative;
    if (!isResource(path)) {
        return std::nullopt;
    }
    const std::optional<std::string> text = readFile(path);
    if (!text) {
        bundleLog().error("cannot read strings table {}", logPublic(relative.string()));
        return std::nullopt;
    }
    return StringsTable::parse(*text, relative.string());
}

const std::vector<StringsTable>& Bundle::tablesNamed(std::string_view table) const {
    if (const auto cached = tables_.find(table); cached != tables_.end()) {
        return cached->second;
    }
    std::vector<StringsTable> tables;
    const std::optional<std::string> fileName = resourceFileName(table, "strings");
    if (fileName && !root_.empty()) {
        for (const std::string& localization : localizations_) {
            if (std::optional<StringsTable> localized = loadTable(localization, *fileName)) {
                tables.push_back(std::move(*localized));
                break;
            }
        }
        if (std::optional<StringsTable> shared = loadTable({}, *fileName)) {
            tables.push_back(std::move(*shared));
        }
    }
    return tables_.emplace(std::string(table), std::move(tables)).first->second;
}

}  // namespace orv
