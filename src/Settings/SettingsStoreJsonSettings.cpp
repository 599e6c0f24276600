#include "Settings/SettingsStore.hpp"

#include "Settings/BuiltInAppRules.hpp"
#include "Settings/Keys/DisplaySettingsKeys.hpp"
#include "Settings/Keys/HotkeySettingsKeys.hpp"
#include "Settings/Keys/TypingSettingsKeys.hpp"
#include "Settings/StoredJson.hpp"
#include "Settings/StoredValueAside.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"
#include "Support/StrictJson.hpp"
#include "Support/Unicode.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

namespace orv {
namespace {

// Elements that are not text are left out one by one; duplicates collapse.
StoredElements<SettingsStore::IdentifierSet> readIdentifiers(std::string_view text, std::string_view key) {
    StoredElements<std::vector<std::string>> read =
        readEachElement(nlohmann::json::parse(text, nullptr, false), key, StrictJson::string);
    return {{read.values.begin(), read.values.end()}, std::move(read.problem)};
}

// A std::set iterates in byte order, which for UTF-8 is ascending code-point order, so equal sets give equal
// text. An identifier that is not UTF-8 cannot be written, and then nothing is.
std::optional<std::string> encodeIdentifiers(const SettingsStore::IdentifierSet& identifiers, std::string_view key) {
    const nlohmann::json json(identifiers);
    try {
        return json.dump();
    } catch (const nlohmann::json::exception& error) {
        Log(std::string(kBundleIdentifier), "settings")
            .error("not saving {}: {}", logPublic(key), logPublic(error.what()));
        return std::nullopt;
    }
}

// Warmth within 0...1; a NaN from a caller counts as no warmth rather than reaching the file as null.
DisplayVisualModeSettings clamped(DisplayVisualModeSettings settings) {
    settings.warmth = settings.warmth > 0 ? std::min(settings.warmth, 1.0F) : 0.0F;
    return settings;
}

bool isNeutral(const DisplayVisualModeSettings& settings) { return settings.warmth <= 0.001F && !settings.inverted; }

DisplayVisualModeSettings treatmentValue(const nlohmann::json& json) {
    const std::optional<DisplayVisualModeSettings> settings = DisplayVisualModeSettings::fromJson(json);
    if (!settings) {
        StrictJson::fail();
    }
    return clamped(*settings);
}

StoredElements<SettingsStore::DisplayVisualModes> readDisplayVisualModes(std::string_view text) {
    StoredElements<SettingsStore::DisplayVisualModes> read = readEachMember(
        nlohmann::json::parse(text, nullptr, false), DisplaySettingsKeys::kVisualModes.name, treatmentValue);
    std::erase_if(read.values, [](const auto& entry) { return isNeutral(entry.second); });
    return read;
}

}  // namespace

SettingsStore::IdentifierSet SettingsStore::readList(const Setting<std::string>& raw, std::optional<ListCache>& cache) {
    std::string text = raw.get();
    if (cache && cache->json == text) {
        return cache->set;
    }
    IdentifierSet identifiers = readIdentifiers(text, raw.key()).values;
    cache = ListCache{std::move(text), identifiers};
    return identifiers;
}

void SettingsStore::writeList(Setting<std::string>& raw, std::optional<ListCache>& cache, IdentifierSet identifiers) {
    std::optional<std::string> text = encodeIdentifiers(identifiers, raw.key());
    if (!text) {
        return;
    }
    keepUnreadValueAside(raw.defaults(), raw.key(), readIdentifiers(raw.get(), raw.key()).problem);
    raw.set(*text);
    cache = ListCache{*std::move(text), std::move(identifiers)};
}

std::optional<std::uint64_t> SettingsStore::disabledListsChangeCount() const {
    const std::optional<std::uint64_t> changeCount = defaults_.changeCount();
    if (changeCount && disabledListsChangeCount_ && disabledListsChangeCount_->atChangeCount == *changeCount) {
        return disabledListsChangeCount_->lists;
    }
    const std::optional<std::uint64_t> user = defaults_.changeCount(TypingSettingsKeys::kUserBlacklist.name);
    const std::optional<std::uint64_t> removed =
        defaults_.changeCount(TypingSettingsKeys::kRemovedDefaultBlacklist.name);
    if (!changeCount || !user || !removed) {
        return std::nullopt;
    }
    // Each is the defaults' count at that key's last change, so the later of the two moves with either list.
    disabledListsChangeCount_ = ListsChangeCount{*changeCount, std::max(*user, *removed)};
    return disabledListsChangeCount_->lists;
}

SettingsStore::IdentifierSet SettingsStore::userBlacklist() const {
    return readList(userBlacklistJSON_, cachedBlacklist_);
}

void SettingsStore::setUserBlacklist(const IdentifierSet& identifiers) {
    writeList(userBlacklistJSON_, cachedBlacklist_, identifiers);
}

SettingsStore::IdentifierSet SettingsStore::removedDefaultBlacklist() const {
    return readList(removedDefaultBlacklistJSON_, cachedRemovedDefaultBlacklist_);
}

void SettingsStore::setRemovedDefaultBlacklist(const IdentifierSet& identifiers) {
    IdentifierSet builtIn;
    std::ranges::set_intersection(identifiers, BuiltInAppRules::defaultBlacklist(),
                                  std::inserter(builtIn, builtIn.end()));
    writeList(removedDefaultBlacklistJSON_, cachedRemovedDefaultBlacklist_, std::move(builtIn));
}

SettingsStore::IdentifierSet SettingsStore::clipboardExcludedBundleIDs() const {
    return readList(clipboardHistoryExcludedBundleIDsJSON_, cachedClipboardExcluded_);
}

void SettingsStore::setClipboardExcludedBundleIDs(const IdentifierSet& identifiers) {
    writeList(clipboardHistoryExcludedBundleIDsJSON_, cachedClipboardExcluded_, identifiers);
}

void SettingsStore::addToBlacklist(std::string_view bundleID) {
    const std::string identifier(bundleID);
    if (BuiltInAppRules::defaultBlacklist().contains(identifier)) {
        IdentifierSet removed = removedDefaultBlacklist();
        removed.erase(identifier);
        setRemovedDefaultBlacklist(removed);
        // The built-in list disables it again, so the user's list has no reason to name it.
        IdentifierSet user = userBlacklist();
        user.erase(identifier);
        setUserBlacklist(user);
        return;
    }
    IdentifierSet user = userBlacklist();
    user.insert(identifier);
    setUserBlacklist(user);
}

void SettingsStore::removeFromBlacklist(std::string_view bundleID) {
    const std::string identifier(bundleID);
    if (BuiltInAppRules::defaultBlacklist().contains(identifier)) {
        IdentifierSet removed = removedDefaultBlacklist();
        removed.insert(identifier);
        setRemovedDefaultBlacklist(removed);
    }
    IdentifierSet user = userBlacklist();
    user.erase(identifier);
    setUserBlacklist(user);
}

void SettingsStore::restoreDefaultBlacklist() { setRemovedDefaultBlacklist({}); }

SettingsStore::IdentifierSet SettingsStore::effectiveBlacklist() const {
    return BuiltInAppRules::effectiveBlacklist(userBlacklist(), removedDefaultBlacklist());
}

void SettingsStore::addClipboardExcludedBundleID(std::string_view bundleID) {
    std::string identifier = unicode::trimmed(bundleID);
    if (identifier.empty()) {
        return;
    }
    IdentifierSet excluded = clipboardExcludedBundleIDs();
    excluded.insert(std::move(identifier));
    setClipboardExcludedBundleIDs(excluded);
}

void SettingsStore::removeClipboardExcludedBundleID(std::string_view bundleID) {
    IdentifierSet excluded = clipboardExcludedBundleIDs();
    excluded.erase(std::string(bundleID));
    setClipboardExcludedBundleIDs(excluded);
}

std::optional<Hotkey> SettingsStore::decodeHotkey(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const std::optional<Hotkey> hotkey = Hotkey::fromJson(nlohmann::json::parse(text, nullptr, false));
    // Escape stays free for cancelling everywhere, so a chord on it is never one of ours.
    if (!hotkey || hotkey->keyCode == Hotkey::kEscapeKey) {
        return std::nullopt;
    }
    return hotkey;
}

std::string SettingsStore::encodeHotkey(const Hotkey& hotkey) { return hotkey.toJson().dump(); }

Setting<std::string> SettingsStore::hotkeySetting(HotkeyAction action) const {
    return {defaults_, changed_, hotkeySettingKey(action).key};
}

Hotkey SettingsStore::hotkey(HotkeyAction action) const {
    return decodeHotkey(hotkeyJSON(action)).value_or(hotkeySettingKey(action).builtIn);
}

void SettingsStore::setHotkey(HotkeyAction action, const Hotkey& hotkey) {
    setHotkeyJSON(action, encodeHotkey(hotkey));
}

Hotkey SettingsStore::systemCopyHotkey() const {
    return hotkeySettingKey(HotkeyAction::systemCopy).builtIn;
}

Hotkey SettingsStore::systemPasteHotkey() const {
    return hotkeySettingKey(HotkeyAction::systemPaste).builtIn;
}

SettingsStore::DisplayVisualModes SettingsStore::displayVisualModes() const {
    return decodeDisplayVisualModes(displayVisualModesJSON());
}

void SettingsStore::setDisplayVisualModes(const DisplayVisualModes& modes) {
    keepUnreadValueAside(defaults_, displayVisualModesJSON_.key(),
                         readDisplayVisualModes(displayVisualModesJSON()).problem);
    setDisplayVisualModesJSON(encodeDisplayVisualModes(modes));
}

SettingsStore::DisplayVisualModes SettingsStore::decodeDisplayVisualModes(std::string_view text) {
    return readDisplayVisualModes(text).values;
}

std::string SettingsStore::encodeDisplayVisualModes(const DisplayVisualModes& modes) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [display, settings] : modes) {
        if (const DisplayVisualModeSettings kept = clamped(settings); !isNeutral(kept)) {
            json[display] = kept.toJson();
        }
    }
    try {
        return json.dump();
    } catch (const nlohmann::json::exception&) {
        // A display identifier that is not UTF-8.
        return "{}";
    }
}

}  // namespace orv
