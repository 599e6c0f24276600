#pragma once

namespace orv {

// What a hotkey of the program does; each has its own stored chord.
enum class HotkeyAction { fixLastWord, fixSelection, undoLastCorrection, clipboardHistory, systemCopy, systemPaste };

}  // namespace orv
