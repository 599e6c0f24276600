#pragma once

#include "Engine/AppContextRules.hpp"
#include "Engine/InputSourceSwitching.hpp"
#include "Settings/SettingsProviding.hpp"
#include "Stats/AutomaticCorrectionCounting.hpp"

#include <optional>
#include <string>
#include <vector>

// Stand-ins for the engine's collaborators, shared by the engine's tests and benchmarks.

namespace orv::testing {

struct FakeAppRules final : AppContextRules {
    bool skip = false;
    std::optional<std::string> frontmost = "com.example.editor";

    bool shouldSkipCurrentContext() override { return skip; }
    std::optional<std::string> frontmostBundleID() const override { return frontmost; }
};

struct FakeInputSources final : InputSourceSwitching {
    std::optional<InputSourceLanguage> language = InputSourceLanguage::english;
    // Every switch made, whether or not it waited for the user's keys.
    std::vector<LayoutDirection> selected;
    // The user has typed keys the program has not read yet: a switch that waits for them is refused.
    bool typedOn = false;

    void select(LayoutDirection direction) override {
        selected.push_back(direction);
        if (direction != LayoutDirection::automatic) {
            language = direction == LayoutDirection::enToRu ? InputSourceLanguage::russian : InputSourceLanguage::english;
        }
    }
    bool selectUnlessTypedOn(LayoutDirection direction) override {
        if (typedOn) {
            return false;
        }
        select(direction);
        return true;
    }
    void toggle() override {}
    std::optional<InputSourceLanguage> currentLanguage() const override { return language; }
};

struct FakeSettings final : SettingsProviding {
    bool enabled = true;
    AutoMode mode = AutoMode::normal;
    bool beforeSpace = true;
    bool switchAfter = true;

    bool isEnabled() const override { return enabled; }
    AutoMode autoMode() const override { return mode; }
    bool correctBeforeSpaceEnabled() const override { return beforeSpace; }
    bool switchInputSourceAfterAutoCorrection() const override { return switchAfter; }
    bool learnFromManualHotkey() const override { return false; }
    LayoutSwitchTrigger layoutSwitchTrigger() const override { return LayoutSwitchTrigger::leftShift; }
};

struct CountingStatistics final : AutomaticCorrectionCounting {
    int counted = 0;
    void countAutomaticCorrection() override { ++counted; }
    void withdrawAutomaticCorrection() override { --counted; }
};

}  // namespace orv::testing
