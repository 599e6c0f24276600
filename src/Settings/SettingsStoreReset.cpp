#include "Settings/AppLayoutDefaultsStore.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/UserTermsStore.hpp"

namespace orv {

void SettingsStore::resetToDefaults(AppLayoutDefaultsStore& layoutDefaults, LearnedCorrectionsStore& learnedCorrections,
                                    UserTermsStore& userTerms, NegativeCorrectionsStore& negativeCorrections,
                                    AppProfilesStore& appProfiles) {
    setIsEnabled(true);
    setAutoModeRaw("conservative");
    setLastAutoCorrectionModeRaw("conservative");
    setCorrectBeforeSpaceEnabled(true);
    setLanguagePairRaw("enRu");

    setLearnedWordsOptIn(true);
    setLearnFromManualHotkey(false);
    setSwitchInputSourceAfterAutoCorrection(true);
    setNgramModelTieBreakerEnabled(true);

    learnedCorrections.removeAll();
    userTerms.removeAll();
    negativeCorrections.removeAll();
    appProfiles.removeAll();
    layoutDefaults.reset();

    setUserBlacklistJSON("[]");
    setRemovedDefaultBlacklistJSON("[]");
    setFixLastWordHotkeyJSON("");
    setFixSelectionHotkeyJSON("");
    setUndoLastCorrectionHotkeyJSON("");
    setClipboardHistoryHotkeyJSON("");
    setSystemCopyHotkeyJSON("");
    setSystemPasteHotkeyJSON("");

    setClipboardHistoryEnabled(false);
    setClipboardHistoryRetentionDays(7);
    setClipboardHistoryMaxItems(50);
    setClipboardHistoryExcludedBundleIDsJSON("[]");
    setLayoutSwitchTriggerRaw("leftShift");
    setUiLanguageRaw("");

    setNotificationsEnabled(true);
    setLayoutSwitchNotificationsEnabled(false);
    setRoutineCorrectionNotificationsEnabled(false);

    setDockMirrorEnabled(false);
    setDockMirrorTargetDisplayRaw("");
    setDockMirrorBehaviorRaw("reserveSpace");
    setDockMirrorEdgeRaw("");
    setDockMirrorTileSize(0.0);
    setDockMirrorMagnificationRaw("");
    setDockMirrorBackgroundOpacity(1.0);
    setDockMirrorShowsIndicators(true);
    setDockMirrorRunningAppsOnly(false);
    setDockMirrorShowsFolders(true);
    setDockMirrorShowsTrash(true);
    setDockMirrorEdgeMargin(8.0);

    setEdrBoostEnabled(false);
    setDisplayVisualModesJSON("{}");
    setGrayscaleModeEnabled(false);
}

}  // namespace orv
