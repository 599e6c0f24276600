#pragma once

#include "Input/InputSourceSwitcher.hpp"
#include "Input/LayoutSwitchTriggerHandler.hpp"
#include "Output/ManualFixService.hpp"
#include "Output/TextMutatorDesk.hpp"
#include "Output/TextOutputDesk.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimInputSources.hpp"
#include "Platform/Sim/SimPointerSettings.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/SettingsStore.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// What the controller keeps for the manual fixes, kept in plain sight.
struct ControllerStandIn final : ManualFixService::Delegate {
    std::vector<ReplacementOutcome> outcomes;
    std::vector<std::pair<std::string, std::string>> manualCorrections;
    std::optional<CorrectionSnapshot> reversible;
    std::optional<LayoutSwitchPolicy::BufferedCandidate> remembered;
    int discarded = 0;

    void publishOutcome(ReplacementOutcome outcome) override { outcomes.push_back(outcome); }
    std::optional<LayoutSwitchPolicy::BufferedCandidate> bufferedCandidate() const override { return remembered; }
    void clearReversibleCorrection() override { reversible.reset(); }
    void discardBufferedCandidate() override {
        remembered.reset();
        ++discarded;
    }
    void recordManualCorrection(std::string_view original, std::string_view replacement) override {
        manualCorrections.emplace_back(original, replacement);
    }
    void setReversibleCorrection(const CorrectionSnapshot& snapshot) override { reversible = snapshot; }
    std::optional<CorrectionSnapshot> reversibleCorrection() const override { return reversible; }
};

struct RecordingNotices final : ManualFixNoticeShowing {
    std::vector<MicroFeedbackPayload> shown;
    void show(const MicroFeedbackPayload& payload) override { shown.push_back(payload); }
};

// The manual fix service over the real replacer, input-source switcher and stores, in an editor on the
// simulated desktop. The US source is selected and the user's clipboard holds "mine".
struct ManualFixDesk : TextOutputDesk {
    static constexpr const char* kEditor = "com.example.editor";

    SimInputSources inputSources{desktop.keyboard, time.mainQueue()};
    InputSourceChangeSuppression suppression;
    InputSourceSwitcher switcher{inputSources, time.scheduler(), time.clock(), suppression};
    SimPointerSettings pointerSettings{desktop.pointer};
    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    LearnedCorrectionsStore learned{defaults, LearnedCorrectionsStore::kMinimumMaxEntries};
    NegativeCorrectionsStore blocked{defaults, NegativeCorrectionsStore::kMinimumMaxEntries};
    LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; }};
    TextBuffer buffer;
    RecordingNotices notices;
    ControllerStandIn controller;
    ManualFixService service{Log("com.example.orvelandis", "runtime"),
                             {
                                 .buffer = buffer,
                                 .appRules = rules,
                                 .replacer = replacer,
                                 .inputSources = switcher,
                                 .settings = settings,
                                 .learnedReading = learned,
                                 .learnedWriting = learned,
                                 .negativeCorrections = blocked,
                                 .notices = notices,
                                 .texts = texts,
                                 .pointerSettings = pointerSettings,
                                 .clock = time.clock(),
                                 .mainQueue = time.mainQueue(),
                             }};

    explicit ManualFixDesk(const FieldSetup& setup) {
        permissions.setAccessibility(PrivacyAccess::granted);
        SimTextField& field = desktop.applications.activate(kEditor).focusedField.emplace();
        field.text = setup.text;
        field.selection = setup.selection;
        desktop.pasteboard.copyText("mine");
        service.setDelegate(&controller);
    }

    // The user types the characters into the field's application; the buffer follows as the controller's does.
    void typed(std::string_view text) {
        for (const std::string& character : unicode::graphemes(text)) {
            buffer.record(character, true);
        }
    }

    // Runs the command to its end, moving time on for the replacer's waits.
    void run(Task<void> command) {
        const TaskHandle handle = startTask(time.mainQueue(), std::move(command));
        time.advance(1);
        ASSERT_TRUE(handle.isFinished());
    }

    std::string fieldText() { return desktop.applications.find(kEditor)->focusedField->text; }
    SimInputSource inputSource() const { return desktop.keyboard.inputSource(); }
    std::string lastNoticeTitle() const { return notices.shown.empty() ? "" : notices.shown.back().title; }
    std::string lastNoticeDetail() const { return notices.shown.empty() ? "" : notices.shown.back().detail; }
};

}  // namespace orv
