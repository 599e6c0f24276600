#pragma once

#include <cstdint>
#include <map>
#include <optional>

struct _XDisplay;

namespace orv {

// The program names keys by their Mac virtual key codes and modifiers by the Mac masks; this translates
// them to and from an X server's keycodes and modifier state. Command is X's Control, so that the program's
// Command-C and Command-V are the Ctrl+C and Ctrl+V of Linux applications; Control is Super, Option is Alt.
class X11KeyCodes {
public:
    // The keycodes of the keys as the keyboard map's group most like the US layout names them, and as the
    // other groups name the keys it lacks.
    explicit X11KeyCodes(_XDisplay* display);

    std::optional<unsigned> xKeyCode(std::uint16_t macKeyCode) const;
    std::optional<std::uint16_t> macKeyCode(unsigned xKeyCode) const;

    // The event flag a modifier key holds down (Caps Lock's while it is on); 0 for any other key.
    static std::uint64_t modifierFlag(std::uint16_t macKeyCode);
    // The Mac key code of the left key of a modifier given by its event flag; none for any other flag.
    static std::optional<std::uint16_t> leftKey(std::uint64_t modifierFlag);
    // An X modifier state (ShiftMask, LockMask, ...) as event flags, and back.
    static std::uint64_t eventFlags(unsigned xState);
    static unsigned xState(std::uint64_t eventFlags);
    // A hot key's modifier mask (Command 0x100, Shift 0x200, Option 0x800, Control 0x1000) as an X state.
    static unsigned xHotkeyModifiers(std::uint32_t hotkeyModifiers);

private:
    std::map<std::uint16_t, unsigned> toX_;
    std::map<unsigned, std::uint16_t> toMac_;
};

}  // namespace orv
