#pragma once

#include "Settings/AutoMode.hpp"
#include "Settings/LayoutSwitchTrigger.hpp"

namespace orv {

// The settings the correction engine and the keyboard services read; they are given the settings store
// through this.
class SettingsProviding {
public:
    virtual ~SettingsProviding() = default;

    virtual bool isEnabled() const = 0;
    virtual AutoMode autoMode() const = 0;
    virtual bool correctBeforeSpaceEnabled() const = 0;
    virtual bool switchInputSourceAfterAutoCorrection() const = 0;
    virtual bool learnFromManualHotkey() const = 0;
    virtual LayoutSwitchTrigger layoutSwitchTrigger() const = 0;
};

}  // namespace orv
