#include "Platform/Sim/SimKeyEventPosting.hpp"

#include "Platform/Sim/SimKeyHandling.hpp"

namespace orv {

std::optional<PostedKeyEvent> SimKeyEventPosting::makeKeyEvent(std::uint16_t keyCode, bool isDown) {
    if (failuresLeft_ > 0) {
        --failuresLeft_;
        return std::nullopt;
    }
    if (failingKey_ == keyCode) {
        return std::nullopt;
    }
    PostedKeyEvent event;
    event.keyCode = keyCode;
    event.isDown = isDown;
    return event;
}

void SimKeyEventPosting::post(std::span<const PostedKeyEvent> run, DeliveryObserver delivered, AfterKeys afterKeys) {
    const bool dropped = runDropsLeft_ > 0;
    if (dropped) {
        --runDropsLeft_;
        ++droppedRuns_;
    } else {
        for (const PostedKeyEvent& event : run) {
            postOne(event);
        }
        if (afterKeys) {
            afterKeys();
        }
    }
    if (delivered) {
        delivered(!dropped);
    }
}

void SimKeyEventPosting::postOne(const PostedKeyEvent& event) {
    posted_.push_back(event);
    SimTapEvent tapEvent = SimTapEvent::key(event.isDown ? TapEventType::keyDown : TapEventType::keyUp, event.keyCode,
                                            event.flags, event.text);
    tapEvent.userData = event.sourceUserData;
    desktop_.eventTap.post(std::move(tapEvent), [this, alive = std::weak_ptr(alive_), event] {
        if (alive.lock()) {
            reachFrontmost(event);
        }
    });
}

void SimKeyEventPosting::reachFrontmost(const PostedKeyEvent& event) {
    SimApplication* application = desktop_.applications.frontmost();
    if (!application) {
        return;
    }
    if (application->keyDelay <= 0 && application->pendingKeys.empty()) {
        applyKey(event, *application, desktop_.pasteboard);
        return;
    }
    // Each timer applies the oldest waiting key, so keys keep their order even when the delay shrinks.
    application->pendingKeys.push_back(event);
    scheduler_.schedule(application->keyDelay,
                        [this, alive = std::weak_ptr(alive_), bundleIdentifier = application->bundleIdentifier] {
                            if (alive.lock()) {
                                applyOldestPending(bundleIdentifier);
                            }
                        });
}

void SimKeyEventPosting::applyOldestPending(const std::string& bundleIdentifier) {
    SimApplication* application = desktop_.applications.find(bundleIdentifier);
    if (!application || application->pendingKeys.empty()) {
        return;
    }
    const PostedKeyEvent event = application->pendingKeys.front();
    application->pendingKeys.pop_front();
    applyKey(event, *application, desktop_.pasteboard);
}

}  // namespace orv
