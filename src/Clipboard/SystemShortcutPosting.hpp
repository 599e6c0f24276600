#pragma once

#include "Settings/Hotkey.hpp"

namespace orv {

// The two editing commands the program asks another application to carry out.
enum class SystemEditingCommand { copy, paste };

// Makes the frontmost application copy or paste as if the user had pressed the shortcut: it posts the
// shortcut's key events, marked as the program's own. Main thread only.
class SystemShortcutPosting {
public:
    virtual ~SystemShortcutPosting() = default;

    virtual void post(const Hotkey& hotkey) = 0;
};

}  // namespace orv
