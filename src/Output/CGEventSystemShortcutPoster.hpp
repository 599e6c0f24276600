#pragma once

#include "Clipboard/SystemShortcutPosting.hpp"
#include "Platform/Accessibility.hpp"
#include "Platform/KeyEventPosting.hpp"

#include <cstdint>
#include <vector>

namespace orv {

// Makes the frontmost application copy or paste. post() synthesises the shortcut's key events, tagged as the
// program's own; perform() first presses the application's own Copy or Paste menu item, which works whatever
// shortcut the application gave it. Keeps no state. Main thread only.
class CGEventSystemShortcutPoster final : public SystemShortcutPosting {
public:
    struct KeyStroke {
        std::uint16_t keyCode = 0;
        bool keyDown = true;
        std::uint64_t flags = 0;

        bool operator==(const KeyStroke&) const = default;
    };

    CGEventSystemShortcutPoster(KeyEventPosting& keyEvents, Accessibility& accessibility)
        : keyEvents_(keyEvents), accessibility_(accessibility) {}

    // Posts every event or, when one cannot be made, none.
    void post(const Hotkey& hotkey) override;
    // The menu item when there is one to press, else the key events.
    void perform(SystemEditingCommand command, const Hotkey& hotkey);
    // True when an enabled menu item of the command was found and pressed.
    bool pressMenuItem(SystemEditingCommand command);

    // Modifiers down in a fixed order, the key down and up, modifiers up in reverse.
    static std::vector<KeyStroke> keyStrokes(std::uint16_t keyCode, std::uint64_t flags);

private:
    KeyEventPosting& keyEvents_;
    Accessibility& accessibility_;
};

}  // namespace orv
