#include "Output/CGEventKeyEmitter.hpp"

#include "Support/Unicode.hpp"

#include <utility>

namespace orv {

bool CGEventKeyEmitter::pastes(std::string_view text) const {
    return !keyEvents_.typesOnKeys(unicode::utf16Units(text));
}

std::optional<std::vector<std::string>> CGEventKeyEmitter::typingParts(std::string_view text) {
    const auto parts = keyEvents_.typingParts(unicode::utf16Units(text));
    if (!parts) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const std::u16string& part : *parts) {
        texts.push_back(unicode::fromUtf16Units(part));
    }
    return texts;
}

void CGEventKeyEmitter::type(std::string_view text) {
    std::u16string units = unicode::utf16Units(text);
    if (units.empty()) {
        return;
    }
    sendAsOneRun([this, &units] {
        postTagged(0, true, std::move(units));
        postTagged(0, false);
    });
}

void CGEventKeyEmitter::press(std::uint16_t keyCode) {
    sendAsOneRun([this, keyCode] {
        postTagged(keyCode, true);
        postTagged(keyCode, false);
    });
}

void CGEventKeyEmitter::sendAsOneRun(const std::function<void()>& send, std::function<void()> afterKeys) {
    const bool outermost = !gathering_;
    if (outermost) {
        gathering_.emplace();
        gatheringIncomplete_ = false;
    }
    send();
    if (afterKeys) {
        gatheringAfterKeys_.push_back(std::move(afterKeys));
    }
    if (!outermost) {
        return;
    }
    const std::vector<PostedKeyEvent> run = *std::exchange(gathering_, std::nullopt);
    std::function<void()> behind;
    if (!gatheringAfterKeys_.empty()) {
        behind = [all = std::exchange(gatheringAfterKeys_, {})] {
            for (const std::function<void()>& each : all) {
                each();
            }
        };
    }
    postRun(run, gatheringIncomplete_, std::move(behind));
}

Task<void> CGEventKeyEmitter::runsSettled() {
    if (runsWaiting_ == 0) {
        co_return;
    }
    Completion<bool> settled;
    auto arrives = settled.value();
    settledWaiters_.push_back(std::move(settled));
    co_await arrives;
}

void CGEventKeyEmitter::postTagged(std::uint16_t keyCode, bool isDown, std::u16string text) {
    auto event = keyEvents_.makeKeyEvent(keyCode, isDown);
    if (event) {
        event->text = std::move(text);
        event->flags = 0;
        event->sourceUserData = kOwnEventTag;
    }
    if (gathering_) {
        if (event) {
            gathering_->push_back(std::move(*event));
        }
        gatheringIncomplete_ = gatheringIncomplete_ || !event;
        return;
    }
    postRun(event ? std::vector{std::move(*event)} : std::vector<PostedKeyEvent>{}, !event);
}

void CGEventKeyEmitter::postRun(const std::vector<PostedKeyEvent>& run, bool incomplete,
                                std::function<void()> afterKeys) {
    if (run.empty()) {
        runSettled(!incomplete, false);
        return;
    }
    ++runsWaiting_;
    keyEvents_.post(
        run,
        [this, alive = std::weak_ptr(alive_), incomplete](bool delivered) {
            if (alive.lock()) {
                --runsWaiting_;
                runSettled(delivered, incomplete);
            }
        },
        incomplete ? nullptr : std::move(afterKeys));
}

void CGEventKeyEmitter::runSettled(bool delivered, bool incomplete) {
    if (!delivered || incomplete) {
        ++runsLost_;
    }
    if (runsWaiting_ == 0) {
        for (Completion<bool>& waiter : std::exchange(settledWaiters_, {})) {
            waiter.complete(true);
        }
    }
}

}  // namespace orv
