#pragma once

#include "App/MenuBarController.hpp"
#include "App/Simulated/SimulatedPlatform.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Stats/StatsCalendar.hpp"
#include "Vocabulary/Layout.hpp"

#include <memory>
#include <string>

namespace orv::replay {

// The whole program as on a first run that has been given its permissions (nothing learned or configured),
// on the simulated desktop: a text editor in front with an empty field, the keyboard on the layout given, the
// controller started.
class ReplayDesk {
public:
    static constexpr const char* kEditor = "com.example.textedit";

    ReplayDesk(SimulatedTime time, Layout layout);
    ReplayDesk(const ReplayDesk&) = delete;
    ReplayDesk& operator=(const ReplayDesk&) = delete;

    // The user presses the key that types `usKey` on the US layout; what it types depends on the input source
    // selected now.
    void press(const std::string& usKey) { desktop.typeKey(usKey); }
    std::string text();
    bool russianSelected() const { return desktop.keyboard.inputSource() == SimInputSource::russian; }

    SimDesktop desktop;
    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};

private:
    LearnedCorrectionsStore learned_{defaults, LearnedCorrectionsStore::kSharedMaxEntries};
    NegativeCorrectionsStore blocked_{defaults, NegativeCorrectionsStore::kSharedMaxEntries};
    AppProfilesStore profiles_{defaults};
    UserTermsStore terms_{defaults, UserTermsStore::kSharedMaxTerms};
    AppLayoutDefaultsStore layoutDefaults_{defaults};
    CorrectionStatsStore statistics_;
    LocalizedBundle texts_;
    NotificationCenter notifications_;
    SimulatedPlatform simulated_;
    std::unique_ptr<MicroFeedbackPresenter> notices_;

public:
    MenuBarController controller;
};

}  // namespace orv::replay
