#pragma once

#include "Input/LayoutSwitchTriggerHandler.hpp"

#include <string>
#include <vector>

namespace orv {

// The layout-switch modifier is the test's; the rest of the settings are fixed.
class TriggerSetting final : public SettingsProviding {
public:
    bool isEnabled() const override { return true; }
    AutoMode autoMode() const override { return AutoMode{}; }
    bool correctBeforeSpaceEnabled() const override { return false; }
    bool switchInputSourceAfterAutoCorrection() const override { return true; }
    bool learnFromManualHotkey() const override { return true; }
    LayoutSwitchTrigger layoutSwitchTrigger() const override { return trigger; }

    LayoutSwitchTrigger trigger = LayoutSwitchTrigger::leftShift;
};

// Records each call by name; the text buffer and the answer about a recent correction are the test's.
class RecordingGestureDelegate final : public LayoutSwitchTriggerHandler::Delegate {
public:
    const TextBuffer& textBuffer() const override { return buffer; }
    void toggleInputSource() override { calls.push_back("toggle"); }
    void fixLastWordFromTap() override { calls.push_back("fix"); }
    bool revertRecentAutoCorrection() override {
        calls.push_back(recentCorrection ? "revert" : "no recent correction");
        return recentCorrection;
    }
    void undoLastCorrectionAndBlock() override { calls.push_back("undo and block"); }
    void showLayoutSwitchFeedback() override { calls.push_back("notice"); }

    TextBuffer buffer;
    bool recentCorrection = false;
    std::vector<std::string> calls;
};

}  // namespace orv
