#include "Platform/X11/X11HotkeyRegistrar.hpp"

#include "Platform/X11/X11ErrorTrap.hpp"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <utility>

namespace orv {
namespace {

// The modifiers a combination is made of; the lock modifiers and the layout group bits are left out.
constexpr unsigned kCombinationModifiers = ShiftMask | ControlMask | Mod1Mask | Mod4Mask;

}  // namespace

X11HotkeyRegistrar::X11HotkeyRegistrar(X11Connection& connection, const X11KeyCodes& keyCodes, X11RawInputs& inputs,
                                       std::function<void()> letGo)
    : connection_(connection),
      keyCodes_(keyCodes),
      numLockMask_(XkbKeysymToModifiers(connection.display(), XK_Num_Lock)),
      letGo_(std::move(letGo)) {
    // Without it a held key reaches us as a release and a press for every repeat, which looks like presses.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(connection_.display(), True, &supported);
    rawKeys_ = inputs.observe([this](const X11RawInput& input) {
        if (input.kind == X11RawInput::Kind::keyPress) {
            lastRawPress_ = input;
        } else if (input.kind == X11RawInput::Kind::keyRelease) {
            keyReleased(input.detail);
        }
    });
    presses_ = connection_.onEvent(KeyPress, [this](XEvent& event) {
        if (event.xkey.window == connection_.root()) {
            keyPressed(event.xkey.keycode, event.xkey.state);
        }
    });
    releases_ = connection_.onEvent(KeyRelease, [this](XEvent& event) {
        if (event.xkey.window == connection_.root()) {
            keyReleased(event.xkey.keycode);
        }
    });
}

X11HotkeyRegistrar::~X11HotkeyRegistrar() {
    for (const Grab& grab : grabs_) {
        ungrab(grab);
    }
    connection_.flush();
}

HotkeyRegistrar::Registration X11HotkeyRegistrar::registerHotkey(std::uint32_t keyCode, std::uint32_t modifiers,
                                                                 HotkeyID id) {
    const std::optional<unsigned> xKeyCode = keyCodes_.xKeyCode(static_cast<std::uint16_t>(keyCode));
    if (!xKeyCode) {
        return {kParameterError, std::nullopt};
    }
    const unsigned xModifiers = X11KeyCodes::xHotkeyModifiers(modifiers);
    // Grabbing again what this program holds would succeed silently and leave two registrations.
    if (std::ranges::any_of(
            grabs_, [&](const Grab& grab) { return grab.keyCode == *xKeyCode && grab.modifiers == xModifiers; })) {
        return {kHotkeyExists, std::nullopt};
    }
    Display* display = connection_.display();
    const Grab grab{HotkeyRef{++lastRef_}, *xKeyCode, xModifiers, id};
    int error = Success;
    {
        X11ErrorTrap trap(display);
        for (const unsigned variant : lockVariants(xModifiers)) {
            XGrabKey(display, static_cast<int>(*xKeyCode), variant, connection_.root(), False, GrabModeAsync,
                     GrabModeAsync);
        }
        error = trap.sync();
    }
    if (error != Success) {
        // Part of the variants may be ours now; a combination is all or nothing.
        ungrab(grab);
        connection_.flush();
        return {error == BadAccess ? kHotkeyExists : kParameterError, std::nullopt};
    }
    grabs_.push_back(grab);
    return {kNoError, grab.ref};
}

void X11HotkeyRegistrar::unregisterHotkey(HotkeyRef ref) {
    const auto found = std::ranges::find(grabs_, ref, &Grab::ref);
    if (found == grabs_.end()) {
        return;
    }
    ungrab(*found);
    grabs_.erase(found);
    connection_.flush();
}

std::vector<unsigned> X11HotkeyRegistrar::lockVariants(unsigned modifiers) const {
    std::vector<unsigned> variants = {modifiers, modifiers | LockMask};
    if (numLockMask_ != 0) {
        variants.push_back(modifiers | numLockMask_);
        variants.push_back(modifiers | numLockMask_ | LockMask);
    }
    return variants;
}

void X11HotkeyRegistrar::ungrab(const Grab& grab) {
    X11ErrorTrap trap(connection_.display());
    for (const unsigned variant : lockVariants(grab.modifiers)) {
        XUngrabKey(connection_.display(), static_cast<int>(grab.keyCode), variant, connection_.root());
    }
}

X11HotkeyRegistrar::Grab* X11HotkeyRegistrar::grabOf(unsigned keyCode, unsigned state) {
    const auto found = std::ranges::find_if(grabs_, [&](const Grab& grab) {
        return grab.keyCode == keyCode && grab.modifiers == (state & kCombinationModifiers);
    });
    return found == grabs_.end() ? nullptr : &*found;
}

void X11HotkeyRegistrar::keyPressed(unsigned keyCode, unsigned state) {
    // The press made the grab take the whole keyboard until the key is let go. Held that long, it would read as
    // a passphrase prompt's (secure input) to the program itself, which would then leave the user's text and
    // its panels alone. A repeat of the key makes the grab take it again, so repeats still reach no one else.
    XUngrabKeyboard(connection_.display(), CurrentTime);
    // Done before anything the press leads to asks who holds the keyboard.
    XSync(connection_.display(), False);
    if (letGo_) {
        letGo_();
    }
    Grab* grab = grabOf(keyCode, state);
    const bool ownKey = lastRawPress_.own && lastRawPress_.detail == keyCode;
    if (grab == nullptr || grab->held || ownKey) {
        return;
    }
    grab->held = true;
    if (pressHandler_) {
        // The server has taken the key already; nothing else could be given it if the handler declines.
        pressHandler_(grab->id);
    }
}

void X11HotkeyRegistrar::keyReleased(unsigned keyCode) {
    for (Grab& grab : grabs_) {
        if (grab.keyCode == keyCode) {
            grab.held = false;
        }
    }
}

}  // namespace orv
