#pragma once

#include "Platform/Sim/SimApplications.hpp"
#include "Platform/Sim/SimDisplays.hpp"
#include "Platform/Sim/SimDock.hpp"
#include "Platform/Sim/SimEventTapState.hpp"
#include "Platform/Sim/SimFiles.hpp"
#include "Platform/Sim/SimHotkeysState.hpp"
#include "Platform/Sim/SimKeyboard.hpp"
#include "Platform/Sim/SimPasteboardState.hpp"
#include "Platform/Sim/SimPointer.hpp"
#include "Platform/Sim/SimWindows.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

// The state of the simulated desktop, in one place. Each platform service reaches it through a thin adapter
// of its own (SimAccessibility, SimInputSources, ...), so each kind of state stays a small struct of its own.
struct SimDesktop {
    // The Dock takes its strip of the screen it stands on.
    SimDesktop() {
        displays.dockLeaves = [this](const Rect& bounds) { return dock.visibleFrame(bounds); };
    }
    SimDesktop(const SimDesktop&) = delete;
    SimDesktop& operator=(const SimDesktop&) = delete;

    SimApplications applications;
    SimKeyboard keyboard;
    SimPointer pointer;
    SimPasteboardState pasteboard;
    SimEventTapState eventTap{keyboard};
    SimHotkeysState hotkeys;
    SimDisplays displays;
    SimDock dock;
    SimFiles files;
    // Other applications' windows on screen.
    SimWindows windows;
    // How often the system's alert sounded.
    std::int64_t beeps = 0;

    // Presses a key: the character it gives with the selected input source goes to the focused field, if
    // there is one, at the caret or over the selection. Returns that character.
    std::string pressKey(std::string_view usKey);

    // The user types a key, named by what it types on the US layout, as a real session handles it: the
    // event tap sees it first and, unless the tap swallows it, the frontmost application takes it. Answers
    // whether the tap swallowed the key.
    bool typeKey(std::string_view usKey, std::uint64_t flags = 0);
    // The same for a key that types no text (Backspace, Escape, the arrows), by its virtual key code.
    bool typeKeyCode(std::int64_t keyCode, std::uint64_t flags = 0);

private:
    bool typeThroughTap(std::int64_t keyCode, std::uint64_t flags, const std::u16string& text);
};

}  // namespace orv
