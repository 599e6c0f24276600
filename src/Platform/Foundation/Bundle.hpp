#pragma once

#include "Platform/Foundation/StringsTable.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// A folder of resources: files and folders found by name and type, either in the folder itself or in
// its "<language>.lproj" subfolders, and the ".strings" tables among them. Main thread only: the table
// cache is not locked.
class Bundle {
public:
    // Localization names that are not plain folder-name parts are dropped (and logged), so a stored
    // language code can never lead the lookups out of the folder.
    explicit Bundle(std::filesystem::path resourceRoot, std::vector<std::string> preferredLocalizations = {"en"});

    // The program's own resources: those of the running executable, as programResourceRoot() finds them.
    static const Bundle& main();
    // Where the resources of the program at this path are: "share/orvelandis" under the prefix an installed
    // copy's "bin" folder is in, else the "resources" folder the build copies beside its "bin" folder. Empty
    // (and logged) when neither is there.
    static std::filesystem::path programResourceRoot(const std::filesystem::path& executable);

    const std::filesystem::path& resourcePath() const { return root_; }
    const std::vector<std::string>& preferredLocalizations() const { return localizations_; }

    // "<name>.<type>" ("<name>" alone when the type is empty), file or folder. Each preferred
    // localization's folder is searched in order, then the root, so a localized resource wins over a
    // shared one. A name or type that is not a plain file-name part (empty, ".", "..", or holding '/',
    // '\\' or NUL) finds nothing.
    std::optional<std::filesystem::path> pathForResource(std::string_view name, std::string_view type) const;

    // Looks the key up in "<table>.strings" (table "Localizable" when empty) of the first preferred
    // localization that has a readable one, then in the root's table of that name. A missing key gives
    // `value`, or the key itself when `value` is empty. Tables are read once and kept.
    std::string localizedString(std::string_view key, std::string_view value = {}, std::string_view table = {}) const;

private:
    std::optional<StringsTable> loadTable(std::string_view localization, const std::string& fileName) const;
    const std::vector<StringsTable>& tablesNamed(std::string_view table) const;

    std::filesystem::path root_;
    std::vector<std::string> localizations_;
    // Per table name: the localized table (when any) and then the root's, in lookup order.
    mutable std::map<std::string, std::vector<StringsTable>, std::less<>> tables_;
};

}  // namespace orv
