#pragma once

#include "Platform/EventTap.hpp"
#include "Platform/HotkeyRegistrar.hpp"
#include "Settings/Hotkey.hpp"

#include <cstdint>
#include <map>
#include <set>

namespace orv {

// Keeps the program's own hotkeys out of its typing. X reports every key to the raw key watch, also a press
// that one of the program's key grabs takes from the applications; read as typing, Option-Space (Alt+Space)
// would be a typed space that the application never got, and the fix it asks for would erase one character
// too many. So the program's tap and registrar both pass through here: the combinations registered are
// remembered, and a key down that makes one, its repeats and its key up are not handed on. Main thread only.
class GrabbedHotkeyKeys final : public EventTap, public HotkeyRegistrar {
public:
    // Both outlive this.
    GrabbedHotkeyKeys(EventTap& tap, HotkeyRegistrar& registrar) : tap_(tap), registrar_(registrar) {}

    bool create(Callback callback) override;
    void enable() override { tap_.enable(); }
    void remove() override { tap_.remove(); }

    Registration registerHotkey(std::uint32_t keyCode, std::uint32_t modifiers, HotkeyID id) override;
    void unregisterHotkey(HotkeyRef ref) override;
    void setPressHandler(PressHandler handler) override { registrar_.setPressHandler(std::move(handler)); }

private:
    bool isHotkeyKey(const TapEvent& event);

    EventTap& tap_;
    HotkeyRegistrar& registrar_;
    std::map<std::uint64_t, Hotkey> registered_;
    // The keys whose press was a hotkey's, until they are released.
    std::set<std::int64_t> held_;
};

}  // namespace orv
