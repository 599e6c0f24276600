#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace orv {

// The system's global hot keys: a key combination registered by a program reaches that program from whatever
// application is in front, and no longer types into it. Main thread only.
class HotkeyRegistrar {
public:
    // The status of a request; the values are the system's own, as the Hotkeys page shows them.
    using Status = std::int32_t;
    static constexpr Status kNoError = 0;
    // The combination is held already, by another program, by the system or by this program itself.
    static constexpr Status kHotkeyExists = -9878;

    // The modifier masks of a combination.
    static constexpr std::uint32_t kCommandModifier = 0x100;
    static constexpr std::uint32_t kShiftModifier = 0x200;
    static constexpr std::uint32_t kOptionModifier = 0x800;
    static constexpr std::uint32_t kControlModifier = 0x1000;

    // What a press reports: the program's signature and the number it registered the combination under.
    struct HotkeyID {
        std::uint32_t signature = 0;
        std::uint32_t id = 0;

        bool operator==(const HotkeyID&) const = default;
    };

    // A registered combination, as a handle only the backend that made it can read.
    struct HotkeyRef {
        std::uint64_t value = 0;

        bool operator==(const HotkeyRef&) const = default;
    };

    struct Registration {
        Status status = kNoError;
        // Present when the combination is now the program's.
        std::optional<HotkeyRef> ref;
    };

    // Called on the main thread for each press of a registered combination; answers kNoError to consume it.
    using PressHandler = std::function<Status(HotkeyID)>;

    virtual ~HotkeyRegistrar() = default;

    // A virtual key code with a modifier mask (Command 0x100, Shift 0x200, Option 0x800, Control 0x1000).
    virtual Registration registerHotkey(std::uint32_t keyCode, std::uint32_t modifiers, HotkeyID id) = 0;
    // Frees the combination; nothing for a handle that is no longer registered.
    virtual void unregisterHotkey(HotkeyRef ref) = 0;
    // The program's one handler, in place of any earlier one; an empty one removes it.
    virtual void setPressHandler(PressHandler handler) = 0;
};

}  // namespace orv
