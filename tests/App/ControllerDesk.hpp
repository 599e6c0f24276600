#pragma once

#include "App/MenuBarController.hpp"
#include "App/Simulated/SimulatedPlatform.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Settings/SystemLanguages.hpp"
#include "Stats/StatsCalendar.hpp"
#include "Support/Unicode.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The clipboard history's panels as the controller drives them, kept in plain sight.
struct RecordingClipboardPanels final : ClipboardHistoryPanels {
    bool visible = false;
    bool key = false;
    std::string search;
    int quickMenus = 0;

    bool isPanelVisible() const override { return visible; }
    bool isPanelKey() const override { return visible && key; }
    bool clearSearchIfVisible() override {
        if (!visible || search.empty()) {
            return false;
        }
        search.clear();
        return true;
    }
    void showPanel() override { visible = true; }
    void dismissPanel() override { visible = false; }
    void captureQuickMenuTarget() override {}
    void popUpQuickMenu() override { ++quickMenus; }
};

// The whole controller over the simulated desktop, with a first run's stores: nothing learned, every setting
// at its default. A notes application is in front with an empty field; the keyboard is on the US layout.
struct ControllerDesk {
    static constexpr const char* kNotes = "com.example.notes";
    static constexpr TimeInterval kKeyInterval = 0.08;

    SimTime time;
    SimDesktop desktop;
    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    LearnedCorrectionsStore learned{defaults, LearnedCorrectionsStore::kSharedMaxEntries};
    NegativeCorrectionsStore blocked{defaults, NegativeCorrectionsStore::kSharedMaxEntries};
    AppProfilesStore profiles{defaults};
    UserTermsStore terms{defaults, UserTermsStore::kSharedMaxTerms};
    AppLayoutDefaultsStore layoutDefaults{defaults};
    LocalTimeCalendar calendar{2};
    CorrectionStatsStore::Encoding statisticsEncoding;
    // Written on the main queue a second after a change, as the program's own statistics are.
    CorrectionStatsStore statistics{defaults,
                                    calendar,
                                    [this] { return time.clock().now(); },
                                    CorrectionStatsStore::kSharedMaxExamples,
                                    &time.mainQueue(),
                                    statisticsEncoding};
    LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; }};
    NotificationCenter notifications;
    SimulatedPlatform simulated{desktop,
                                {time.mainQueue(), time.scheduler(), time.clock(), time.monotonicClock(),
                                 [this](TimeInterval seconds) { time.advance(seconds); }},
                                notifications};
    std::unique_ptr<MicroFeedbackPresenter> notices = simulated.makeNoticePresenter(settings);
    RecordingClipboardPanels clipboardPanels;
    std::unique_ptr<MenuBarController> controller;

    // The statistics are encoded on the queue's turn unless asked otherwise: the program encodes them on a thread
    // of their own, which tests that read the stored bytes would have to wait for.
    explicit ControllerDesk(
        CorrectionStatsStore::Encoding encoding = CorrectionStatsStore::Encoding::onTheQueue)
        : statisticsEncoding(encoding) {
        desktop.applications.activate(kNotes).focusedField.emplace();
        desktop.keyboard.selectLayout(SimInputSource::us);
    }

    // Built on demand, so that a test can set the stored settings first, as a launch finds them.
    MenuBarController& build() {
        controller = std::make_unique<MenuBarController>(
            simulated.platform(),
            MenuBarController::Stores{settings, learned, blocked, profiles, terms, layoutDefaults, statistics, texts},
            MenuBarController::Views{*notices, &clipboardPanels, nullptr});
        return *controller;
    }

    MenuBarController& launch() {
        build().start();
        time.settle();
        return *controller;
    }

    void grantPermissions() {
        simulated.permissions.grantBoth();
    }

    // Types the text key by key on the keys of the US layout, at a quick typist's pace, and lets what is due
    // afterwards happen.
    void type(std::string_view usKeys) {
        for (const std::string& key : unicode::graphemes(usKeys)) {
            desktop.typeKey(key);
            time.advance(kKeyInterval);
        }
        time.advance(2);
    }

    std::string fieldText() { return desktop.applications.find(kNotes)->focusedField->text; }
    bool tapInstalled() const { return desktop.eventTap.installed(); }
    bool clipboardHistoryWatching() { return controller->clipboardHistory().isStarted(); }
    std::int64_t automaticCorrections() { return statistics.loadState().automaticCorrections; }
};

}  // namespace orv
