#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace orv {

// Types through the X server's XTEST keyboard, on a connection of its own, so that a key reaches the focused
// window as a person's does: from the server, through the program's reading of its connection. Characters are
// found on the keys of the keyboard map's groups; the group a character needs is locked before its key, as a
// person switches layouts before a word, and Shift held for the second level. The group locked at its opening is
// locked again when it closes.
class ServerKeyboard {
public:
    // A key and what it needs held or locked to type its character.
    struct Stroke {
        unsigned keyCode = 0;
        unsigned group = 0;
        bool shifted = false;
    };

    // Null where DISPLAY names no X server, or one without XTEST or XKB.
    static std::unique_ptr<ServerKeyboard> open();
    virtual ~ServerKeyboard() = default;

    // The key that types the character, or Backspace; none when the keyboard map has no key for it.
    virtual std::optional<Stroke> strokeFor(char32_t character) = 0;
    virtual std::optional<Stroke> backspace() = 0;

    // Whether the server's keyboard types into that window now: on a person's display a window that took the
    // focus would otherwise get the keys.
    virtual bool typesInto(std::uint32_t window) = 0;
    // Locks the stroke's group and holds Shift when it needs them, and waits until the server has done so; false
    // when it needed neither.
    virtual bool getReady(const Stroke& stroke) = 0;
    // Presses or releases the stroke's key, Shift with it on release; sent at once, not waited for.
    virtual void press(const Stroke& stroke) = 0;
    virtual void release(const Stroke& stroke) = 0;
};

}  // namespace orv
