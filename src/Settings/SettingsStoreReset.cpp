#include "Settings/AppLayoutDefaultsStore.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/Keys/HotkeySettingsKeys.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/UserTermsStore.hpp"

namespace orv {

void SettingsStore::resetToDefaults(AppLayoutDefaultsStore& layoutDefaults, LearnedCorrectionsStore& learnedCorrections,
                                    UserTermsStore& userTerms, NegativeCorrectionsStore& negativeCorrections,
                                    AppProfilesStore& appProfiles) {
    isEnabled_.reset();
    autoModeRaw_.reset();
    lastAutoCorrectionModeRaw_.reset();
    correctBeforeSpaceEnabled_.reset();
    languagePairRaw_.reset();

    learnedWordsOptIn_.reset();
    learnFromManualHotkey_.reset();
    switchInputSourceAfterAutoCorrection_.reset();
    ngramModelTieBreakerEnabled_.reset();

    learnedCorrections.removeAll();
    userTerms.removeAll();
    negativeCorrections.removeAll();
    appProfiles.removeAll();
    layoutDefaults.reset();

    userBlacklistJSON_.reset();
    removedDefaultBlacklistJSON_.reset();
    for (const HotkeySettingKey& hotkey : kHotkeySettingKeys) {
        hotkeySetting(hotkey.action).reset();
    }

    clipboardHistoryEnabled_.reset();
    clipboardHistoryRetentionDays_.reset();
    clipboardHistoryMaxItems_.reset();
    clipboardHistoryExcludedBundleIDsJSON_.reset();
    layoutSwitchTriggerRaw_.reset();
    uiLanguageRaw_.reset();

    notificationsEnabled_.reset();
    layoutSwitchNotificationsEnabled_.reset();
    routineCorrectionNotificationsEnabled_.reset();

    dockMirrorEnabled_.reset();
    dockMirrorTargetDisplayRaw_.reset();
    dockMirrorBehaviorRaw_.reset();
    dockMirrorEdgeRaw_.reset();
    dockMirrorTileSize_.reset();
    dockMirrorMagnificationRaw_.reset();
    dockMirrorBackgroundOpacity_.reset();
    dockMirrorShowsIndicators_.reset();
    dockMirrorRunningAppsOnly_.reset();
    dockMirrorShowsFolders_.reset();
    dockMirrorShowsTrash_.reset();
    dockMirrorEdgeMargin_.reset();

    edrBoostEnabled_.reset();
    displayVisualModesJSON_.reset();
    grayscaleModeEnabled_.reset();
}

}  // namespace orv
