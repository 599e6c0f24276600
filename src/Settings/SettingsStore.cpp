#include "Settings/SettingsStore.hpp"

#include "Settings/StandardUserDefaults.hpp"
#include "Settings/UILocale.hpp"
#include "Support/SharedInstance.hpp"

#include <algorithm>
#include <array>
#include <memory>

namespace orv {
namespace {

constexpr std::string_view kLearnedWordsOptInKey = "learnedWordsOptIn";
constexpr std::string_view kLearnFromManualHotkeyKey = "learnFromManualHotkey";
constexpr std::string_view kLearnedWordsMigratedKey = "learnedWordsMigratedV2";
constexpr std::string_view kManualHotkeyMigratedKey = "learnFromManualHotkeyMigratedV1";

// Keys whose presence shows that the defaults come from an earlier installation. The undo hotkey is left
// out: it does not tell an earlier installation from a new one.
constexpr std::array<std::string_view, 14> kEarlierInstallationMarkers = {
    "hasOnboarded",
    "correctionStatsJSON",
    "learnedCorrectionsJSON",
    "negativeCorrectionsJSON",
    "customTermsJSON",
    "appProfilesJSON",
    "removedDefaultAppProfilesJSON",
    "userBlacklistJSON",
    "removedDefaultBlacklistJSON",
    "fixLastWordHotkey",
    "fixSelectionHotkey",
    "clipboardHistoryHotkey",
    "systemCopyHotkey",
    "systemPasteHotkey",
};

bool isFromEarlierInstallation(const UserDefaults& defaults) {
    return std::any_of(kEarlierInstallationMarkers.begin(), kEarlierInstallationMarkers.end(),
                       [&](std::string_view key) { return defaults.contains(key); });
}

// Learning from typing came with an opt-in. Users who had the program before keep learning off until they
// opt in; new installations keep the default (on).
void migrateLearnedWordsOptIn(UserDefaults& defaults) {
    if (defaults.boolValue(kLearnedWordsMigratedKey) == true) {
        return;
    }
    if (!defaults.contains(kLearnedWordsOptInKey) && isFromEarlierInstallation(defaults)) {
        defaults.set(kLearnedWordsOptInKey, false);
    }
    defaults.set(kLearnedWordsMigratedKey, true);
}

// Manual fixes used to teach the program whenever learning was on; earlier installations that learn keep
// doing so now that it has its own switch (off by default).
void migrateLearnFromManualHotkey(UserDefaults& defaults) {
    if (defaults.boolValue(kManualHotkeyMigratedKey) == true) {
        return;
    }
    if (!defaults.contains(kLearnFromManualHotkeyKey) && isFromEarlierInstallation(defaults) &&
        defaults.boolValue(kLearnedWordsOptInKey).value_or(true)) {
        defaults.set(kLearnFromManualHotkeyKey, true);
    }
    defaults.set(kManualHotkeyMigratedKey, true);
}

}  // namespace

SettingsStore::SettingsStore(UserDefaults& defaults)
    : isEnabled_(defaults, changed_, "isEnabled", true),
      autoModeRaw_(defaults, changed_, "autoMode", "conservative"),
      lastAutoCorrectionModeRaw_(defaults, changed_, "lastAutoCorrectionMode", "conservative"),
      correctBeforeSpaceEnabled_(defaults, changed_, "correctBeforeSpaceEnabled", true),
      languagePairRaw_(defaults, changed_, "languagePair", "enRu"),
      hasOnboarded_(defaults, changed_, "hasOnboarded", false),
      learnedWordsOptIn_(defaults, changed_, kLearnedWordsOptInKey, true),
      learnFromManualHotkey_(defaults, changed_, kLearnFromManualHotkeyKey, false),
      switchInputSourceAfterAutoCorrection_(defaults, changed_, "switchInputSourceAfterAutoCorrection", true),
      ngramModelTieBreakerEnabled_(defaults, changed_, "ngramModelTieBreakerEnabled", true),
      userBlacklistJSON_(defaults, changed_, "userBlacklistJSON", "[]"),
      removedDefaultBlacklistJSON_(defaults, changed_, "removedDefaultBlacklistJSON", "[]"),
      fixLastWordHotkeyJSON_(defaults, changed_, "fixLastWordHotkey", ""),
      fixSelectionHotkeyJSON_(defaults, changed_, "fixSelectionHotkey", ""),
      undoLastCorrectionHotkeyJSON_(defaults, changed_, "undoLastCorrectionHotkey", ""),
      clipboardHistoryHotkeyJSON_(defaults, changed_, "clipboardHistoryHotkey", ""),
      systemCopyHotkeyJSON_(defaults, changed_, "systemCopyHotkey", ""),
      systemPasteHotkeyJSON_(defaults, changed_, "systemPasteHotkey", ""),
      clipboardHistoryEnabled_(defaults, changed_, "clipboardHistoryEnabled", false),
      clipboardHistoryRetentionDays_(defaults, changed_, "clipboardHistoryRetentionDays", 7),
      clipboardHistoryMaxItems_(defaults, changed_, "clipboardHistoryMaxItems", 50),
      clipboardHistoryExcludedBundleIDsJSON_(defaults, changed_, "clipboardHistoryExcludedBundleIDs", "[]"),
      layoutSwitchTriggerRaw_(defaults, changed_, "layoutSwitchTrigger", "leftShift"),
      uiLanguageRaw_(defaults, changed_, kUILanguageKey, ""),
      notificationsEnabled_(defaults, changed_, "notificationsEnabled", true),
      layoutSwitchNotificationsEnabled_(defaults, changed_, "layoutSwitchNotificationsEnabled", false),
      routineCorrectionNotificationsEnabled_(defaults, changed_, "routineCorrectionNotificationsEnabled", false),
      dockMirrorEnabled_(defaults, changed_, "dockMirrorEnabled", false),
      dockMirrorTargetDisplayRaw_(defaults, changed_, "dockMirrorTargetDisplay", ""),
      dockMirrorBehaviorRaw_(defaults, changed_, "dockMirrorBehavior", "reserveSpace"),
      dockMirrorEdgeRaw_(defaults, changed_, "dockMirrorEdge", ""),
      dockMirrorTileSize_(defaults, changed_, "dockMirrorTileSize", 0.0),
      dockMirrorMagnificationRaw_(defaults, changed_, "dockMirrorMagnification", ""),
      dockMirrorBackgroundOpacity_(defaults, changed_, "dockMirrorBackgroundOpacity", 1.0),
      dockMirrorShowsIndicators_(defaults, changed_, "dockMirrorShowsIndicators", true),
      dockMirrorRunningAppsOnly_(defaults, changed_, "dockMirrorRunningAppsOnly", false),
      dockMirrorShowsFolders_(defaults, changed_, "dockMirrorShowsFolders", true),
      dockMirrorShowsTrash_(defaults, changed_, "dockMirrorShowsTrash", true),
      dockMirrorEdgeMargin_(defaults, changed_, "dockMirrorEdgeMargin", 8.0),
      edrBoostEnabled_(defaults, changed_, "edrBoostEnabled", false),
      displayVisualModesJSON_(defaults, changed_, "displayVisualModes", "{}"),
      grayscaleModeEnabled_(defaults, changed_, "grayscaleModeEnabled", false) {
    // Nobody can observe the store yet, so these write to the defaults directly.
    migrateLearnedWordsOptIn(defaults);
    migrateLearnFromManualHotkey(defaults);
}

SettingsStore& SettingsStore::shared() {
    return SharedInstance<SettingsStore>::get([] { return std::make_unique<SettingsStore>(standardUserDefaults()); });
}

void SettingsStore::installShared(UserDefaults& defaults) {
    SharedInstance<SettingsStore>::install(std::make_unique<SettingsStore>(defaults));
}

AutoMode SettingsStore::autoMode() const {
    return fromString<AutoMode>(autoModeRaw()).value_or(AutoMode::conservative);
}

void SettingsStore::setAutoMode(AutoMode mode) {
    setAutoModeRaw(std::string(toString(mode)));
    if (mode != AutoMode::off) {
        setLastAutoCorrectionModeRaw(std::string(toString(mode)));
    }
}

bool SettingsStore::isAutoCorrectionEnabled() const { return autoModeRaw() != toString(AutoMode::off); }

void SettingsStore::setAutoCorrectionEnabled(bool enabled) {
    if (enabled) {
        // A stored "off" would leave correction off; it reads as conservative, like text naming no mode.
        setAutoMode(lastAutoCorrectionMode());
        return;
    }
    if (isAutoCorrectionEnabled()) {
        // autoMode reads text naming no mode as conservative, and it is not off here.
        setLastAutoCorrectionModeRaw(std::string(toString(autoMode())));
    }
    setAutoMode(AutoMode::off);
}

AutoMode SettingsStore::lastAutoCorrectionMode() const {
    const std::optional<AutoMode> mode = fromString<AutoMode>(lastAutoCorrectionModeRaw());
    return mode && *mode != AutoMode::off ? *mode : AutoMode::conservative;
}

void SettingsStore::selectAutoMode(AutoMode mode) {
    if (mode == AutoMode::off) {
        setAutoCorrectionEnabled(false);
        return;
    }
    setLastAutoCorrectionModeRaw(std::string(toString(mode)));
    if (isAutoCorrectionEnabled()) {
        setAutoMode(mode);
    }
}

LanguagePair SettingsStore::languagePair() const { return LanguagePair::enRu; }

void SettingsStore::setLanguagePair(LanguagePair pair) { setLanguagePairRaw(std::string(toString(pair))); }

LayoutSwitchTrigger SettingsStore::layoutSwitchTrigger() const {
    return fromString<LayoutSwitchTrigger>(layoutSwitchTriggerRaw()).value_or(LayoutSwitchTrigger::leftShift);
}

void SettingsStore::setLayoutSwitchTrigger(LayoutSwitchTrigger trigger) {
    setLayoutSwitchTriggerRaw(std::string(toString(trigger)));
}

}  // namespace orv
