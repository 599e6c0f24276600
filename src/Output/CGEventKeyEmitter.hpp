#pragma once

#include "Output/KeyEmitting.hpp"
#include "Platform/KeyEventPosting.hpp"

#include <cstdint>

namespace orv {

// Posts key downs and ups into the session, tagged so that the program's own event tap lets them pass.
// An event the system cannot make is left out, silently. Main thread only.
class CGEventKeyEmitter final : public KeyEmitting {
public:
    static constexpr std::uint16_t kBackspaceKeyCode = 51;
    static constexpr std::uint16_t kLeftArrowKeyCode = 123;
    static constexpr std::uint16_t kRightArrowKeyCode = 124;

    explicit CGEventKeyEmitter(KeyEventPosting& keyEvents) : keyEvents_(keyEvents) {}

    bool bypassesAccessibility() const override { return false; }
    bool pastes(std::string_view text) const override;
    void pressBackspace() override { press(kBackspaceKeyCode); }
    // The whole text rides on one key down of key code 0; the key up carries no text.
    void type(std::string_view text) override;
    void pressLeftArrow() override { press(kLeftArrowKeyCode); }
    void pressRightArrow() override { press(kRightArrowKeyCode); }
    void catchUpWithTyping() override { keyEvents_.catchUpWithUser(); }

    void press(std::uint16_t keyCode);

private:
    void postTagged(std::uint16_t keyCode, bool isDown, std::u16string text = {});

    KeyEventPosting& keyEvents_;
};

}  // namespace orv
