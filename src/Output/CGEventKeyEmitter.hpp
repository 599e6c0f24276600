#pragma once

#include "Output/KeyEmitting.hpp"
#include "Platform/KeyEventPosting.hpp"

#include "Support/Completion.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// Posts key downs and ups into the session, tagged so that the program's own event tap lets them pass.
// An event the system cannot make is left out, and its run counts as lost. Main thread only.
class CGEventKeyEmitter final : public KeyEmitting {
public:
    static constexpr std::uint16_t kBackspaceKeyCode = 51;
    static constexpr std::uint16_t kLeftArrowKeyCode = 123;
    static constexpr std::uint16_t kRightArrowKeyCode = 124;

    explicit CGEventKeyEmitter(KeyEventPosting& keyEvents) : keyEvents_(keyEvents) {}

    bool bypassesAccessibility() const override { return false; }
    bool pastes(std::string_view text) const override;
    std::optional<std::vector<std::string>> typingParts(std::string_view text) override;
    void pressBackspace() override { press(kBackspaceKeyCode); }
    // The whole text rides on one key down of key code 0; the key up carries no text.
    void type(std::string_view text) override;
    void pressLeftArrow() override { press(kLeftArrowKeyCode); }
    void pressRightArrow() override { press(kRightArrowKeyCode); }
    void catchUpWithTyping() override { keyEvents_.catchUpWithUser(); }
    using KeyEmitting::sendAsOneRun;
    void sendAsOneRun(const std::function<void()>& send, std::function<void()> afterKeys) override;
    std::uint64_t runsLost() const override { return runsLost_; }
    Task<void> runsSettled() override;

    void press(std::uint16_t keyCode);

private:
    void postTagged(std::uint16_t keyCode, bool isDown, std::u16string text = {});
    // Posts a run and follows it until it has gone out or been dropped; `incomplete` when a key of it could not be
    // made, and then nothing goes behind it.
    void postRun(const std::vector<PostedKeyEvent>& run, bool incomplete, std::function<void()> afterKeys = {});
    void runSettled(bool delivered, bool incomplete);

    KeyEventPosting& keyEvents_;
    // The run being gathered by sendAsOneRun(), and whether a key of it could not be made.
    std::optional<std::vector<PostedKeyEvent>> gathering_;
    bool gatheringIncomplete_ = false;
    // What goes right behind the run being gathered, a run sent inside another first.
    std::vector<std::function<void()>> gatheringAfterKeys_;
    std::uint64_t runsLost_ = 0;
    int runsWaiting_ = 0;
    std::vector<Completion<bool>> settledWaiters_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orv
