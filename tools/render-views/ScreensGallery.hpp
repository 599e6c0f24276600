#pragma once

#include "KitGallery.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimWorkspace.hpp"
#include "Settings/AppLayoutDefaultsStore.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/UserTermsStore.hpp"
#include "Support/Clock.hpp"
#include "Support/Signal.hpp"
#include "UI/Screens/GeneralPageRules.hpp"
#include "UI/Screens/HotkeysPageRules.hpp"

#include <vector>

namespace orv {

class SettingsPageRegistry;

// The stores the typing pages work on, over their own defaults: empty as after a fresh install, or filled
// with learned pairs, blocked suggestions, per-app modes, disabled apps, layout defaults, a recorded
// shortcut and two failed registrations.
class TypingSamples {
public:
    TypingSamples(bool filled, bool russian);

    bool russianInterface;
    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    LearnedCorrectionsStore learned{defaults, LearnedCorrectionsStore::kSharedMaxEntries};
    NegativeCorrectionsStore blocked{defaults, NegativeCorrectionsStore::kSharedMaxEntries};
    UserTermsStore terms{defaults, 500};
    AppProfilesStore profiles{defaults};
    AppLayoutDefaultsStore layouts{defaults};
    Observable<bool> monitorRunning{true};
    Observable<HotkeysScreenContent::RegistrationErrors> registrationErrors;
    NoSoftwareUpdates updates;
    SimWorkspace workspace;
    FakeClock clock{Date::fromTimeIntervalSince1970(1767225600)};
};

// The typing pages over the samples, as the settings window shows them.
void registerTypingPages(SettingsPageRegistry& pages, TypingSamples& samples);

// The Hotkeys page over the samples with both groups open. `texts` and the samples must outlive the entry.
GalleryEntry hotkeysPageEntry(std::string name, const LocalizedBundle& texts, TypingSamples& samples);

// Each typing page empty and filled. `texts` and both samples must outlive the entries.
std::vector<GalleryEntry> typingScreensGallery(const LocalizedBundle& texts, TypingSamples& empty,
                                               TypingSamples& filled);

}  // namespace orv
