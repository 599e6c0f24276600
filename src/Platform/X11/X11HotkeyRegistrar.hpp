#pragma once

#include "Platform/HotkeyRegistrar.hpp"
#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/X11KeyCodes.hpp"
#include "Platform/X11/X11RawInputs.hpp"

#include <functional>
#include <vector>

namespace orv {

// Global hot keys as passive key grabs on the root window: the X server then hands a registered combination
// to the program, whichever window has the focus, and to no one else. A combination another client grabbed
// first is refused as existing. Caps Lock and Num Lock do not change a combination. A held combination is
// reported once, however long the key repeats; the grab lets the keyboard go again right after each press, so
// only the press and its repeats are taken. A combination the program posts itself never fires its own
// hot key: the program's copy and paste keys would otherwise come back to it as the hot key they are, round
// and round. Main thread only.
class X11HotkeyRegistrar final : public HotkeyRegistrar {
public:
    // What the system answers for a key it cannot grab: no key of the keyboard map is the one asked for.
    static constexpr Status kParameterError = -50;

    // `letGo` hears each time the registrar lets go of the keyboard a press of a combination made its grab take.
    X11HotkeyRegistrar(X11Connection& connection, const X11KeyCodes& keyCodes, X11RawInputs& inputs,
                       std::function<void()> letGo = {});
    ~X11HotkeyRegistrar() override;
    X11HotkeyRegistrar(const X11HotkeyRegistrar&) = delete;
    X11HotkeyRegistrar& operator=(const X11HotkeyRegistrar&) = delete;

    Registration registerHotkey(std::uint32_t keyCode, std::uint32_t modifiers, HotkeyID id) override;
    void unregisterHotkey(HotkeyRef ref) override;
    void setPressHandler(PressHandler handler) override { pressHandler_ = std::move(handler); }

private:
    struct Grab {
        HotkeyRef ref;
        unsigned keyCode = 0;
        unsigned modifiers = 0;
        HotkeyID id;
        bool held = false;
    };

    // The modifier states that stand for one combination: with and without the lock modifiers.
    std::vector<unsigned> lockVariants(unsigned modifiers) const;
    void ungrab(const Grab& grab);
    Grab* grabOf(unsigned keyCode, unsigned state);
    void keyPressed(unsigned keyCode, unsigned state);
    void keyReleased(unsigned keyCode);

    X11Connection& connection_;
    const X11KeyCodes& keyCodes_;
    unsigned numLockMask_;
    std::vector<Grab> grabs_;
    std::uint64_t lastRef_ = 0;
    PressHandler pressHandler_;
    std::function<void()> letGo_;
    // The raw report of a key comes just before the press a grab takes; it says whose key it was.
    X11RawInput lastRawPress_;
    // The raw reports of keys; a key's release may reach the application in front rather than the grab.
    Subscription rawKeys_;
    Subscription presses_;
    Subscription releases_;
};

}  // namespace orv
