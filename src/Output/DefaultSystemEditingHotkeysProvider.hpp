#pragma once

#include "Settings/SystemEditingHotkeysProviding.hpp"

namespace orv {

// The system's own copy and paste shortcuts, for a replacer built without the settings store.
class DefaultSystemEditingHotkeysProvider final : public SystemEditingHotkeysProviding {
public:
    Hotkey systemCopyHotkey() const override { return {Hotkey::kCKey, Hotkey::kCommand}; }
    Hotkey systemPasteHotkey() const override { return {Hotkey::kVKey, Hotkey::kCommand}; }
};

}  // namespace orv
