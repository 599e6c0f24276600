#pragma once

#include "Platform/KeyEventPosting.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Support/Scheduler.hpp"

#include <cstdint>
#include <memory>
#include <optional>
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

    // Every event posted, in order.
    const std::vector<PostedKeyEvent>& posted() const { return posted_; }

    std::optional<PostedKeyEvent> makeKeyEvent(std::uint16_t keyCode, bool isDown) override;
    void post(const PostedKeyEvent& event) override;
    // As the system's own posting: the text rides on the event, and the program pastes anything longer.
    bool typesOnKeys(std::u16string_view) override { return false; }
    // The session's tap sees every typed key before the application does.
    void catchUpWithUser() override {}
    Subscription holdUsersKeys() override { return {}; }

private:
    void reachFrontmost(const PostedKeyEvent& event);
    void applyOldestPending(const std::string& bundleIdentifier);

    SimDesktop& desktop_;
    Scheduler& scheduler_;
    int failuresLeft_ = 0;
    std::optional<std::uint16_t> failingKey_;
    std::vector<PostedKeyEvent> posted_;
    // Held by work waiting on the tap or the scheduler, which may outlive this adapter.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orv
