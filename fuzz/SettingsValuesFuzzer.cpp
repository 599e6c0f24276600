#include "FuzzSetup.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/SettingsStore.hpp"

#include <cstdlib>
#include <string>

// The small JSON settings: hotkeys, display visual modes, application lists and per-application modes. What
// decodes encodes and decodes back to itself, and a write keeps what was read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orv;
    prepareFuzzing();
    const std::string text(data, data + size);

    if (const std::optional<Hotkey> hotkey = SettingsStore::decodeHotkey(text)) {
        if (SettingsStore::decodeHotkey(SettingsStore::encodeHotkey(*hotkey)) != hotkey) {
            std::abort();
        }
    }
    const SettingsStore::DisplayVisualModes modes = SettingsStore::decodeDisplayVisualModes(text);
    if (SettingsStore::decodeDisplayVisualModes(SettingsStore::encodeDisplayVisualModes(modes)) != modes) {
        std::abort();
    }

    InMemoryUserDefaults defaults;
    defaults.set("userBlacklistJSON", text);
    defaults.set("appProfilesJSON", storedBytes(data, size));
    SettingsStore settings(defaults);
    const SettingsStore::IdentifierSet disabled = settings.userBlacklist();
    settings.setUserBlacklist(disabled);
    if (settings.userBlacklist() != disabled) {
        std::abort();
    }
    AppProfilesStore profiles(defaults);
    const std::map<std::string, AutoMode> read = profiles.profiles();
    profiles.saveProfiles(read);
    if (profiles.profiles() != read) {
        std::abort();
    }
    return 0;
}
