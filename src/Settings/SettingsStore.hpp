#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Settings/AutoMode.hpp"
#include "Settings/ClipboardHistorySettingsProviding.hpp"
#include "Settings/DisplayVisualModeSettings.hpp"
#include "Settings/Hotkey.hpp"
#include "Settings/HotkeyAction.hpp"
#include "Settings/LanguagePair.hpp"
#include "Settings/LayoutSwitchTrigger.hpp"
#include "Settings/Setting.hpp"
#include "Settings/SettingsProviding.hpp"
#include "Settings/SystemEditingHotkeysProviding.hpp"
#include "Support/Signal.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace orv {

class AppLayoutDefaultsStore;
class AppProfilesStore;
class LearnedCorrectionsStore;
class NegativeCorrectionsStore;
class UserTermsStore;

// The program's settings. Every stored setting is a live view of one defaults key: an absent key reads as
// the setting's default and every write is stored at once, so readers of the defaults see it too. Main
// thread only; nothing here locks except the creation of the shared store.
class SettingsStore final : public SettingsProviding,
                            public SystemEditingHotkeysProviding,
                            public ClipboardHistorySettingsProviding {
public:
    // Bundle identifiers.
    using IdentifierSet = std::set<std::string>;
    // Display identifier to that display's treatment; neutral displays have no entry.
    using DisplayVisualModes = std::map<std::string, DisplayVisualModeSettings>;

    // Writes nothing for the settings themselves (absent keys stay absent), then runs the one-time migrations
    // on these defaults. The defaults must outlive the store.
    explicit SettingsStore(UserDefaults& defaults);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Made on first use over the program's defaults; first use from several threads still makes one store.
    static SettingsStore& shared();
    // Replaces the shared store by a fresh one over these defaults; for the composition root and tests. A store
    // taken before stays alive but is no longer the shared one. The defaults must outlive it.
    static void installShared(UserDefaults& defaults);

    // Called for every write of a stored setting, once per key written, before the new value is stored:
    // observers read what they need on a later turn of the main queue.
    [[nodiscard]] Subscription subscribe(std::function<void()> observer) {
        return changed_.connect(std::move(observer));
    }

    // Moves whenever either list of disabled applications changes, and only then: the statistics written to the
    // same defaults every second leave it alone. None where the defaults do not count changes.
    std::optional<std::uint64_t> disabledListsChangeCount() const;

    // The stored settings, by subsystem; each subsystem's keys and defaults are in Settings/Keys/.

    // Typing.
    bool isEnabled() const override { return isEnabled_.get(); }
    void setIsEnabled(bool value) { isEnabled_.set(value); }
    std::string autoModeRaw() const { return autoModeRaw_.get(); }
    void setAutoModeRaw(std::string value) { autoModeRaw_.set(std::move(value)); }
    std::string lastAutoCorrectionModeRaw() const { return lastAutoCorrectionModeRaw_.get(); }
    void setLastAutoCorrectionModeRaw(std::string value) { lastAutoCorrectionModeRaw_.set(std::move(value)); }
    bool correctBeforeSpaceEnabled() const override { return correctBeforeSpaceEnabled_.get(); }
    void setCorrectBeforeSpaceEnabled(bool value) { correctBeforeSpaceEnabled_.set(value); }
    std::string languagePairRaw() const { return languagePairRaw_.get(); }
    void setLanguagePairRaw(std::string value) { languagePairRaw_.set(std::move(value)); }
    bool learnedWordsOptIn() const { return learnedWordsOptIn_.get(); }
    void setLearnedWordsOptIn(bool value) { learnedWordsOptIn_.set(value); }
    bool learnFromManualHotkey() const override { return learnFromManualHotkey_.get(); }
    void setLearnFromManualHotkey(bool value) { learnFromManualHotkey_.set(value); }
    bool switchInputSourceAfterAutoCorrection() const override { return switchInputSourceAfterAutoCorrection_.get(); }
    void setSwitchInputSourceAfterAutoCorrection(bool value) { switchInputSourceAfterAutoCorrection_.set(value); }
    bool ngramModelTieBreakerEnabled() const { return ngramModelTieBreakerEnabled_.get(); }
    void setNgramModelTieBreakerEnabled(bool value) { ngramModelTieBreakerEnabled_.set(value); }
    std::string userBlacklistJSON() const { return userBlacklistJSON_.get(); }
    void setUserBlacklistJSON(std::string value) { userBlacklistJSON_.set(std::move(value)); }
    std::string removedDefaultBlacklistJSON() const { return removedDefaultBlacklistJSON_.get(); }
    void setRemovedDefaultBlacklistJSON(std::string value) { removedDefaultBlacklistJSON_.set(std::move(value)); }
    std::string layoutSwitchTriggerRaw() const { return layoutSwitchTriggerRaw_.get(); }
    void setLayoutSwitchTriggerRaw(std::string value) { layoutSwitchTriggerRaw_.set(std::move(value)); }

    // The program's own windows.
    bool hasOnboarded() const { return hasOnboarded_.get(); }
    void setHasOnboarded(bool value) { hasOnboarded_.set(value); }
    std::string uiLanguageRaw() const { return uiLanguageRaw_.get(); }
    void setUiLanguageRaw(std::string value) { uiLanguageRaw_.set(std::move(value)); }

    // Notices.
    bool notificationsEnabled() const { return notificationsEnabled_.get(); }
    void setNotificationsEnabled(bool value) { notificationsEnabled_.set(value); }
    bool layoutSwitchNotificationsEnabled() const { return layoutSwitchNotificationsEnabled_.get(); }
    void setLayoutSwitchNotificationsEnabled(bool value) { layoutSwitchNotificationsEnabled_.set(value); }
    bool routineCorrectionNotificationsEnabled() const { return routineCorrectionNotificationsEnabled_.get(); }
    void setRoutineCorrectionNotificationsEnabled(bool value) { routineCorrectionNotificationsEnabled_.set(value); }

    // Clipboard history.
    bool clipboardHistoryEnabled() const override { return clipboardHistoryEnabled_.get(); }
    void setClipboardHistoryEnabled(bool value) { clipboardHistoryEnabled_.set(value); }
    std::int64_t clipboardHistoryRetentionDays() const override { return clipboardHistoryRetentionDays_.get(); }
    void setClipboardHistoryRetentionDays(std::int64_t value) { clipboardHistoryRetentionDays_.set(value); }
    std::int64_t clipboardHistoryMaxItems() const override { return clipboardHistoryMaxItems_.get(); }
    void setClipboardHistoryMaxItems(std::int64_t value) { clipboardHistoryMaxItems_.set(value); }
    std::string clipboardHistoryExcludedBundleIDsJSON() const { return clipboardHistoryExcludedBundleIDsJSON_.get(); }
    void setClipboardHistoryExcludedBundleIDsJSON(std::string value) {
        clipboardHistoryExcludedBundleIDsJSON_.set(std::move(value));
    }

    // Dock mirror.
    bool dockMirrorEnabled() const { return dockMirrorEnabled_.get(); }
    void setDockMirrorEnabled(bool value) { dockMirrorEnabled_.set(value); }
    std::string dockMirrorTargetDisplayRaw() const { return dockMirrorTargetDisplayRaw_.get(); }
    void setDockMirrorTargetDisplayRaw(std::string value) { dockMirrorTargetDisplayRaw_.set(std::move(value)); }
    std::string dockMirrorBehaviorRaw() const { return dockMirrorBehaviorRaw_.get(); }
    void setDockMirrorBehaviorRaw(std::string value) { dockMirrorBehaviorRaw_.set(std::move(value)); }
    std::string dockMirrorEdgeRaw() const { return dockMirrorEdgeRaw_.get(); }
    void setDockMirrorEdgeRaw(std::string value) { dockMirrorEdgeRaw_.set(std::move(value)); }
    double dockMirrorTileSize() const { return dockMirrorTileSize_.get(); }
    void setDockMirrorTileSize(double value) { dockMirrorTileSize_.set(value); }
    std::string dockMirrorMagnificationRaw() const { return dockMirrorMagnificationRaw_.get(); }
    void setDockMirrorMagnificationRaw(std::string value) { dockMirrorMagnificationRaw_.set(std::move(value)); }
    double dockMirrorBackgroundOpacity() const { return dockMirrorBackgroundOpacity_.get(); }
    void setDockMirrorBackgroundOpacity(double value) { dockMirrorBackgroundOpacity_.set(value); }
    bool dockMirrorShowsIndicators() const { return dockMirrorShowsIndicators_.get(); }
    void setDockMirrorShowsIndicators(bool value) { dockMirrorShowsIndicators_.set(value); }
    bool dockMirrorRunningAppsOnly() const { return dockMirrorRunningAppsOnly_.get(); }
    void setDockMirrorRunningAppsOnly(bool value) { dockMirrorRunningAppsOnly_.set(value); }
    bool dockMirrorShowsFolders() const { return dockMirrorShowsFolders_.get(); }
    void setDockMirrorShowsFolders(bool value) { dockMirrorShowsFolders_.set(value); }
    bool dockMirrorShowsTrash() const { return dockMirrorShowsTrash_.get(); }
    void setDockMirrorShowsTrash(bool value) { dockMirrorShowsTrash_.set(value); }
    double dockMirrorEdgeMargin() const { return dockMirrorEdgeMargin_.get(); }
    void setDockMirrorEdgeMargin(double value) { dockMirrorEdgeMargin_.set(value); }

    // Displays.
    bool edrBoostEnabled() const { return edrBoostEnabled_.get(); }
    void setEdrBoostEnabled(bool value) { edrBoostEnabled_.set(value); }
    std::string displayVisualModesJSON() const { return displayVisualModesJSON_.get(); }
    void setDisplayVisualModesJSON(std::string value) { displayVisualModesJSON_.set(std::move(value)); }
    bool grayscaleModeEnabled() const { return grayscaleModeEnabled_.get(); }
    void setGrayscaleModeEnabled(bool value) { grayscaleModeEnabled_.set(value); }

    // Hotkeys: the stored text of each action's chord.
    std::string hotkeyJSON(HotkeyAction action) const { return hotkeySetting(action).get(); }
    void setHotkeyJSON(HotkeyAction action, std::string value) { hotkeySetting(action).set(std::move(value)); }

    // The automatic-correction mode; text naming no mode reads as conservative. Setting a mode other than off
    // also remembers it as the one to return to when correction is switched on again.
    AutoMode autoMode() const override;
    void setAutoMode(AutoMode mode);
    // On unless the stored mode is exactly "off". Switching off remembers the current mode; switching on
    // returns to the remembered one.
    bool isAutoCorrectionEnabled() const;
    // Whether the keyboard event tap is needed: for correction, or for a clipboard history opened by
    // Command-V, which only the tap can take away from the application in front.
    bool keyboardEventTapRequired() const;
    // The clipboard history's stored shortcut is exactly Command-V.
    bool clipboardHistoryUsesCommandV() const;
    void setAutoCorrectionEnabled(bool enabled);
    // The mode that switching on returns to; never off.
    AutoMode lastAutoCorrectionMode() const;
    // Off switches correction off. Any other mode becomes the remembered one, and the current one too while
    // correction is on.
    void selectAutoMode(AutoMode mode);
    // There is one pair; whatever is stored reads as it.
    LanguagePair languagePair() const;
    void setLanguagePair(LanguagePair pair);
    // Text naming no trigger reads as leftShift.
    LayoutSwitchTrigger layoutSwitchTrigger() const override;
    void setLayoutSwitchTrigger(LayoutSwitchTrigger trigger);

    // Every setting back to its default, written into its key, and the user's learned and blocked corrections,
    // terms, per-application modes and layout defaults emptied, in a fixed order. Leaves hasOnboarded, the
    // migration flags and the statistics alone. The caller passes the shared instance of each store.
    void resetToDefaults(AppLayoutDefaultsStore& layoutDefaults, LearnedCorrectionsStore& learnedCorrections,
                         UserTermsStore& userTerms, NegativeCorrectionsStore& negativeCorrections,
                         AppProfilesStore& appProfiles);

    // The three application lists, stored as sorted JSON arrays. Elements that are not text are left out one by
    // one, and text that is not an array reads as the empty set; either is kept aside before the next write
    // replaces it. Identifiers compare exactly.
    IdentifierSet userBlacklist() const;
    void setUserBlacklist(const IdentifierSet& identifiers);
    // Only identifiers of the built-in list are kept.
    IdentifierSet removedDefaultBlacklist() const;
    void setRemovedDefaultBlacklist(const IdentifierSet& identifiers);
    IdentifierSet clipboardExcludedBundleIDs() const;
    void setClipboardExcludedBundleIDs(const IdentifierSet& identifiers);

    // Correction off in this application: a built-in one loses its re-enabling, any other joins the user's list.
    void addToBlacklist(std::string_view bundleID);
    // Correction on in this application: a built-in one is re-enabled, and it leaves the user's list.
    void removeFromBlacklist(std::string_view bundleID);
    // Every built-in application is disabled again.
    void restoreDefaultBlacklist();
    // Where correction is off, from the built-in list and the two lists above.
    IdentifierSet effectiveBlacklist() const;

    // Blanks and line breaks around the identifier are dropped; nothing is written when nothing is left.
    void addClipboardExcludedBundleID(std::string_view bundleID);
    // Exact match, not trimmed.
    void removeClipboardExcludedBundleID(std::string_view bundleID);

    // Empty text, text that is not a hotkey and a hotkey on Escape all give none.
    static std::optional<Hotkey> decodeHotkey(std::string_view text);
    // Compact JSON.
    static std::string encodeHotkey(const Hotkey& hotkey);

    // The action's chord; its built-in one while the stored text gives no hotkey.
    Hotkey hotkey(HotkeyAction action) const;
    void setHotkey(HotkeyAction action, const Hotkey& hotkey);

    DisplayVisualModes displayVisualModes() const;
    void setDisplayVisualModes(const DisplayVisualModes& modes);
    // Warmth is clamped to 0...1 and neutral entries (warmth at most 0.001, not inverted) are dropped. Entries
    // that are not a treatment are left out one by one, and text that is not an object reads as no entries;
    // setDisplayVisualModes keeps either aside before it replaces it.
    static DisplayVisualModes decodeDisplayVisualModes(std::string_view text);
    // Clamped and without neutral entries, as compact JSON; "{}" when the map cannot be encoded.
    static std::string encodeDisplayVisualModes(const DisplayVisualModes& modes);

private:
    // What the services post to make another application copy or paste: always the system's own chord. A
    // stored System Copy or System Paste chord is only the program's own hotkey, which posts the system's
    // chord in turn; posted itself it would reach no application but the program. The store's own callers
    // ask hotkey() for what is stored.
    Hotkey systemCopyHotkey() const override;
    Hotkey systemPasteHotkey() const override;

    // A view like the stored settings below; made when asked, as the actions share one accessor.
    Setting<std::string> hotkeySetting(HotkeyAction action) const;

    // A list's text and the set it decodes to, so that reading unchanged text costs one comparison.
    struct ListCache {
        std::string json;
        IdentifierSet set;
    };

    static IdentifierSet readList(const Setting<std::string>& raw, std::optional<ListCache>& cache);
    static void writeList(Setting<std::string>& raw, std::optional<ListCache>& cache, IdentifierSet identifiers);

    UserDefaults& defaults_;
    // Declared before the settings: every setting refers to it.
    Signal<> changed_;

    Setting<bool> isEnabled_;
    Setting<std::string> autoModeRaw_;
    Setting<std::string> lastAutoCorrectionModeRaw_;
    Setting<bool> correctBeforeSpaceEnabled_;
    Setting<std::string> languagePairRaw_;
    Setting<bool> learnedWordsOptIn_;
    Setting<bool> learnFromManualHotkey_;
    Setting<bool> switchInputSourceAfterAutoCorrection_;
    Setting<bool> ngramModelTieBreakerEnabled_;
    Setting<std::string> userBlacklistJSON_;
    Setting<std::string> removedDefaultBlacklistJSON_;
    Setting<std::string> layoutSwitchTriggerRaw_;

    Setting<bool> hasOnboarded_;
    Setting<std::string> uiLanguageRaw_;

    Setting<bool> notificationsEnabled_;
    Setting<bool> layoutSwitchNotificationsEnabled_;
    Setting<bool> routineCorrectionNotificationsEnabled_;

    Setting<bool> clipboardHistoryEnabled_;
    Setting<std::int64_t> clipboardHistoryRetentionDays_;
    Setting<std::int64_t> clipboardHistoryMaxItems_;
    Setting<std::string> clipboardHistoryExcludedBundleIDsJSON_;

    Setting<bool> dockMirrorEnabled_;
    Setting<std::string> dockMirrorTargetDisplayRaw_;
    Setting<std::string> dockMirrorBehaviorRaw_;
    Setting<std::string> dockMirrorEdgeRaw_;
    Setting<double> dockMirrorTileSize_;
    Setting<std::string> dockMirrorMagnificationRaw_;
    Setting<double> dockMirrorBackgroundOpacity_;
    Setting<bool> dockMirrorShowsIndicators_;
    Setting<bool> dockMirrorRunningAppsOnly_;
    Setting<bool> dockMirrorShowsFolders_;
    Setting<bool> dockMirrorShowsTrash_;
    Setting<double> dockMirrorEdgeMargin_;

    Setting<bool> edrBoostEnabled_;
    Setting<std::string> displayVisualModesJSON_;
    Setting<bool> grayscaleModeEnabled_;

    // Reads refresh them, so they change even in const members.
    mutable std::optional<ListCache> cachedBlacklist_;
    mutable std::optional<ListCache> cachedRemovedDefaultBlacklist_;
    mutable std::optional<ListCache> cachedClipboardExcluded_;
    // The lists' change count as worked out at the defaults' change count `atChangeCount`: asked at every key, it
    // is worked out again only after the defaults changed.
    struct ListsChangeCount {
        std::uint64_t atChangeCount = 0;
        std::uint64_t lists = 0;
    };
    mutable std::optional<ListsChangeCount> disabledListsChangeCount_;
};

}  // namespace orv
