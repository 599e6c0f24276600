#pragma once

#include "Support/Date.hpp"
#include "Support/Signal.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// A keyboard input source as the system describes it.
struct KeyboardInputSource {
    std::string identifier;              // "com.apple.keylayout.US"
    std::vector<std::string> languages;  // language codes, the primary one first: "en", "ru"

    bool operator==(const KeyboardInputSource&) const = default;
};

// The keyboard input sources the user has enabled, and which one types. Main thread only.
class InputSources {
public:
    virtual ~InputSources() = default;

    // The keyboard sources the user has enabled and that can be selected, in the system's order.
    virtual std::vector<KeyboardInputSource> enabledKeyboardSources() const = 0;
    // None when the system cannot tell.
    virtual std::optional<KeyboardInputSource> selectedKeyboardSource() const = 0;
    // Asks the system to select the enabled source of that identifier. False when it refuses. The system
    // may answer true and still leave another source selected, so callers that care read it back later.
    virtual bool select(const std::string& identifier) = 0;
    // As select(), as long as the user has typed nothing the program has not seen: such a key may begin a word,
    // and a switch after it would split that word between two layouts. False, with the source left as it was,
    // when a key came first or the system refuses.
    virtual bool selectUnlessTypedOn(const std::string& identifier) = 0;
    // Called on the main queue after the selected source changed, whoever changed it; never inside select().
    // It says how long ago the change was made, 0 where the system does not tell: a busy program learns late.
    [[nodiscard]] virtual Subscription observeSelectedSourceChanged(
        std::function<void(TimeInterval sinceChange)> onChange) = 0;
};

}  // namespace orv
