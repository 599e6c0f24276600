#include "Settings/SettingsStore.hpp"

#include "Settings/Keys/ClipboardSettingsKeys.hpp"
#include "Settings/Keys/DisplaySettingsKeys.hpp"
#include "Settings/Keys/DockMirrorSettingsKeys.hpp"
#include "Settings/Keys/HotkeySettingsKeys.hpp"
#include "Settings/Keys/InterfaceSettingsKeys.hpp"
#include "Settings/Keys/NoticeSettingsKeys.hpp"
#include "Settings/Keys/TypingSettingsKeys.hpp"
#include "Settings/StandardUserDefaults.hpp"
#include "Support/SharedInstance.hpp"

#include <algorithm>
#include <array>
#include <memory>

namespace orv {
namespace {

constexpr std::string_view kLearnedWordsOptInKey = TypingSettingsKeys::kLearnedWordsOptIn.name;
constexpr std::string_view kLearnFromManualHotkeyKey = TypingSettingsKeys::kLearnFromManualHotkey.name;
constexpr std::string_view kLearnedWordsMigratedKey = "learnedWordsMigratedV2";
constexpr std::string_view kManualHotkeyMigratedKey = "learnFromManualHotkeyMigratedV1";

// Keys whose presence shows that the defaults come from an earlier installation. The undo hotkey is left
// out: it does not tell an earlier installation from a new one.
constexpr std::array<std::string_view, 14> kEarlierInstallationMarkers = {
    InterfaceSettingsKeys::kHasOnboarded.name,
    "correctionStatsJSON",
    "learnedCorrectionsJSON",
    "negativeCorrectionsJSON",
    "customTermsJSON",
    "appProfilesJSON",
    "removedDefaultAppProfilesJSON",
    TypingSettingsKeys::kUserBlacklist.name,
    TypingSettingsKeys::kRemovedDefaultBlacklist.name,
    hotkeySettingKey(HotkeyAction::fixLastWord).key.name,
    hotkeySettingKey(HotkeyAction::fixSelection).key.name,
    hotkeySettingKey(HotkeyAction::clipboardHistory).key.name,
    hotkeySettingKey(HotkeyAction::systemCopy).key.name,
    hotkeySettingKey(HotkeyAction::systemPaste).key.name,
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
        storedSetting(defaults, TypingSettingsKeys::kLearnedWordsOptIn)) {
        defaults.set(kLearnFromManualHotkeyKey, true);
    }
    defaults.set(kManualHotkeyMigratedKey, true);
}

}  // namespace

SettingsStore::SettingsStore(UserDefaults& defaults)
    : defaults_(defaults),
      isEnabled_(defaults, changed_, TypingSettingsKeys::kIsEnabled),
      autoModeRaw_(defaults, changed_, TypingSettingsKeys::kAutoMode),
      lastAutoCorrectionModeRaw_(defaults, changed_, TypingSettingsKeys::kLastAutoCorrectionMode),
      correctBeforeSpaceEnabled_(defaults, changed_, TypingSettingsKeys::kCorrectBeforeSpaceEnabled),
      languagePairRaw_(defaults, changed_, TypingSettingsKeys::kLanguagePair),
      learnedWordsOptIn_(defaults, changed_, TypingSettingsKeys::kLearnedWordsOptIn),
      learnFromManualHotkey_(defaults, changed_, TypingSettingsKeys::kLearnFromManualHotkey),
      switchInputSourceAfterAutoCorrection_(defaults, changed_,
                                            TypingSettingsKeys::kSwitchInputSourceAfterAutoCorrection),
      ngramModelTieBreakerEnabled_(defaults, changed_, TypingSettingsKeys::kNgramModelTieBreakerEnabled),
      userBlacklistJSON_(defaults, changed_, TypingSettingsKeys::kUserBlacklist),
      removedDefaultBlacklistJSON_(defaults, changed_, TypingSettingsKeys::kRemovedDefaultBlacklist),
      layoutSwitchTriggerRaw_(defaults, changed_, TypingSettingsKeys::kLayoutSwitchTrigger),
      hasOnboarded_(defaults, changed_, InterfaceSettingsKeys::kHasOnboarded),
      uiLanguageRaw_(defaults, changed_, InterfaceSettingsKeys::kUILanguage),
      notificationsEnabled_(defaults, changed_, NoticeSettingsKeys::kNotificationsEnabled),
      layoutSwitchNotificationsEnabled_(defaults, changed_, NoticeSettingsKeys::kLayoutSwitchNotificationsEnabled),
      routineCorrectionNotificationsEnabled_(defaults, changed_,
                                             NoticeSettingsKeys::kRoutineCorrectionNotificationsEnabled),
      clipboardHistoryEnabled_(defaults, changed_, ClipboardSettingsKeys::kHistoryEnabled),
      clipboardHistoryRetentionDays_(defaults, changed_, ClipboardSettingsKeys::kHistoryRetentionDays),
      clipboardHistoryMaxItems_(defaults, changed_, ClipboardSettingsKeys::kHistoryMaxItems),
      clipboardHistoryExcludedBundleIDsJSON_(defaults, changed_, ClipboardSettingsKeys::kHistoryExcludedBundleIDs),
      dockMirrorEnabled_(defaults, changed_, DockMirrorSettingsKeys::kEnabled),
      dockMirrorTargetDisplayRaw_(defaults, changed_, DockMirrorSettingsKeys::kTargetDisplay),
      dockMirrorBehaviorRaw_(defaults, changed_, DockMirrorSettingsKeys::kBehavior),
      dockMirrorEdgeRaw_(defaults, changed_, DockMirrorSettingsKeys::kEdge),
      dockMirrorTileSize_(defaults, changed_, DockMirrorSettingsKeys::kTileSize),
      dockMirrorMagnificationRaw_(defaults, changed_, DockMirrorSettingsKeys::kMagnification),
      dockMirrorBackgroundOpacity_(defaults, changed_, DockMirrorSettingsKeys::kBackgroundOpacity),
      dockMirrorShowsIndicators_(defaults, changed_, DockMirrorSettingsKeys::kShowsIndicators),
      dockMirrorRunningAppsOnly_(defaults, changed_, DockMirrorSettingsKeys::kRunningAppsOnly),
      dockMirrorShowsFolders_(defaults, changed_, DockMirrorSettingsKeys::kShowsFolders),
      dockMirrorShowsTrash_(defaults, changed_, DockMirrorSettingsKeys::kShowsTrash),
      dockMirrorEdgeMargin_(defaults, changed_, DockMirrorSettingsKeys::kEdgeMargin),
      edrBoostEnabled_(defaults, changed_, DisplaySettingsKeys::kEdrBoostEnabled),
      displayVisualModesJSON_(defaults, changed_, DisplaySettingsKeys::kVisualModes),
      grayscaleModeEnabled_(defaults, changed_, DisplaySettingsKeys::kGrayscaleModeEnabled) {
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

bool SettingsStore::isAutoCorrectionEnabled() const {
    return autoModeRaw() != toString(AutoMode::off);
}

bool SettingsStore::keyboardEventTapRequired() const {
    return isEnabled() || (clipboardHistoryEnabled() && clipboardHistoryUsesCommandV());
}

bool SettingsStore::clipboardHistoryUsesCommandV() const {
    return hotkey(HotkeyAction::clipboardHistory) == Hotkey{Hotkey::kVKey, Hotkey::kCommand};
}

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

LanguagePair SettingsStore::languagePair() const {
    return LanguagePair::enRu;
}

void SettingsStore::setLanguagePair(LanguagePair pair) {
    setLanguagePairRaw(std::string(toString(pair)));
}

LayoutSwitchTrigger SettingsStore::layoutSwitchTrigger() const {
    return fromString<LayoutSwitchTrigger>(layoutSwitchTriggerRaw()).value_or(LayoutSwitchTrigger::leftShift);
}

void SettingsStore::setLayoutSwitchTrigger(LayoutSwitchTrigger trigger) {
    setLayoutSwitchTriggerRaw(std::string(toString(trigger)));
}

}  // namespace orv
