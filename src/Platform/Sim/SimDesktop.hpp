#pragma once

#include "Platform/Sim/SimApplications.hpp"
#include "Platform/Sim/SimDisplays.hpp"
#include "Platform/Sim/SimEventTapState.hpp"
#include "Platform/Sim/SimHotkeysState.hpp"
#include "Platform/Sim/SimKeyboard.hpp"
#include "Platform/Sim/SimPasteboardState.hpp"
#include "Platform/Sim/SimPointer.hpp"

#include <string>
#include <string_view>

namespace orv {

// The state of the simulated desktop, in one place. Each platform service reaches it through a thin adapter
// of its own (SimAccessibility, SimInputSources, ...), so each kind of state stays a small struct of its own.
struct SimDesktop {
    SimApplications applications;
    SimKeyboard keyboard;
    SimPointer pointer;
    SimPasteboardState pasteboard;
    SimEventTapState eventTap{keyboard};
    SimHotkeysState hotkeys;
    SimDisplays displays;

    // Presses a key: the character it gives with the selected input source goes to the focused field, if
    // there is one, at the caret or over the selection. Returns that character.
    std::string pressKey(std::string_view usKey);
};

}  // namespace orv
