#pragma once

#include "Platform/KeyEventPosting.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Support/Scheduler.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// Posted keys go round the session's tap like typed ones and, unless it swallows them, reach the frontmost
// application, which applies them to its focused field after its key delay. Records every posted event.
class SimKeyEventPosting final : public KeyEventPosting {
public:
    SimKeyEventPosting(SimDesktop& desktop, Scheduler& scheduler) : desktop_(desktop), scheduler_(scheduler) {}

    // The system cannot make the next `count` events.
    void failNextEvents(int count) { failuresLeft_ = count; }
    // The system cannot make any event of this key.
    void failKey(std::optional<std::uint16_t> keyCode) { failingKey_ = keyCode; }
    // The next `count` runs are dropped unsent, as keys meant for text the user has typed on over are.
    void dropNextRuns(int count) { runDropsLeft_ = count; }

    // Every event posted, in order; a dropped run's are left out.
    const std::vector<PostedKeyEvent>& posted() const { return posted_; }
    int droppedRuns() const { return droppedRuns_; }

    std::optional<PostedKeyEvent> makeKeyEvent(std::uint16_t keyCode, bool isDown) override;
    using KeyEventPosting::post;
    void post(std::span<const PostedKeyEvent> run, DeliveryObserver delivered, AfterKeys afterKeys) override;
    // As the system's own posting: the text rides on the event, and the program pastes anything longer.
    bool typesOnKeys(std::u16string_view) override { return false; }
    // Any text rides on one event.
    std::optional<std::vector<std::u16string>> typingParts(std::u16string_view text) override {
        return std::vector{std::u16string(text)};
    }
    // The session's tap sees every typed key before the application does.
    void catchUpWithUser() override {}
    Subscription holdUsersKeys() override { return {}; }

private:
    void postOne(const PostedKeyEvent& event);
    void reachFrontmost(const PostedKeyEvent& event);
    void applyOldestPending(const std::string& bundleIdentifier);

    SimDesktop& desktop_;
    Scheduler& scheduler_;
    int failuresLeft_ = 0;
    std::optional<std::uint16_t> failingKey_;
    int runDropsLeft_ = 0;
    int droppedRuns_ = 0;
    std::vector<PostedKeyEvent> posted_;
    // Held by work waiting on the tap or the scheduler, which may outlive this adapter.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orv
