#pragma once

#include <filesystem>
#include <optional>

namespace orv {

// The folder that holds the program's defaults: "$XDG_CONFIG_HOME/orvelandis", or "~/.config/orvelandis"
// when XDG_CONFIG_HOME is unset, empty or relative (relative ones are to be ignored). The home folder is
// $HOME when that is absolute, else the user's entry in the password database. No value without either.
std::optional<std::filesystem::path> userDefaultsDirectory();

// The folder that holds the program's data files, by the same rules: "$XDG_DATA_HOME/orvelandis", or
// "~/.local/share/orvelandis".
std::optional<std::filesystem::path> userDataDirectory();

// The folder for what lives only while the program runs (its lock and socket): "$XDG_RUNTIME_DIR/orvelandis",
// or the data folder when XDG_RUNTIME_DIR is unset, empty or relative.
std::optional<std::filesystem::path> userRuntimeDirectory();

}  // namespace orv
