#pragma once

#include "Settings/Hotkey.hpp"

namespace orv {

// The chords that copy and paste in other applications; the text output's shortcut context reads them
// through this.
class SystemEditingHotkeysProviding {
public:
    virtual ~SystemEditingHotkeysProviding() = default;

    virtual Hotkey systemCopyHotkey() const = 0;
    virtual Hotkey systemPasteHotkey() const = 0;
};

}  // namespace orv
