#pragma once

#include <string_view>

namespace orv {

// The text replacer's source of synthetic keys in the focused application. Main thread only.
class KeyEmitting {
public:
    virtual ~KeyEmitting() = default;

    // The keys reach the field some other way than the system's event stream, so there is nothing to
    // verify through Accessibility.
    virtual bool bypassesAccessibility() const = 0;
    // Whether the text goes in by a paste rather than typed key by key: a paste is one chord however long the
    // text, but keys typed in order cannot be overtaken by the user's next ones.
    virtual bool pastes(std::string_view text) const = 0;
    virtual void pressBackspace() = 0;
    virtual void type(std::string_view text) = 0;
    virtual void pressLeftArrow() = 0;
    virtual void pressRightArrow() = 0;
    // Right before deciding whether the text a replacement is meant for has moved on: see every key the
    // application has got so far, and keep the user's next keys until this turn's keys are out.
    virtual void catchUpWithTyping() = 0;
};

}  // namespace orv
