#include "Platform/Sim/SimEventTapState.hpp"

#include "Support/Unicode.hpp"

#include <algorithm>
#include <utility>

namespace orv {

SimTapEvent SimTapEvent::key(TapEventType type, std::int64_t keyCode, std::uint64_t flags, std::u16string text) {
    SimTapEvent event;
    event.eventType = type;
    event.eventKeyCode = keyCode;
    event.eventFlags = flags;
    event.text = std::move(text);
    return event;
}

SimTapEvent SimTapEvent::flagsChanged(std::int64_t keyCode, std::uint64_t flags) {
    return key(TapEventType::flagsChanged, keyCode, flags);
}

SimTapEvent SimTapEvent::other(TapEventType type) {
    SimTapEvent event;
    event.eventType = type;
    return event;
}

std::size_t SimTapEvent::unicodeString(std::span<char16_t> buffer) const {
    const std::size_t copied = std::min(buffer.size(), text.size());
    std::copy_n(text.begin(), copied, buffer.begin());
    return reportedTextLength.value_or(text.size());
}

void SimEventTapState::disable(TapEventType reason) {
    enabled = false;
    pendingDisableNotice_ = reason;
}

bool SimEventTapState::deliver(const SimTapEvent& event) {
    const bool swallowed = deliverNow(event);
    deliverPosted();
    return swallowed;
}

void SimEventTapState::post(SimTapEvent event, std::function<void()> passed) {
    posted_.push_back({std::move(event), std::move(passed)});
    deliverPosted();
}

void SimEventTapState::deliverPosted() {
    if (delivering_) {
        return;
    }
    while (!posted_.empty()) {
        const Posted next = std::move(posted_.front());
        posted_.pop_front();
        if (!deliverNow(next.event) && next.passed) {
            next.passed();
        }
    }
}

void SimEventTapState::install(EventTap::Callback callback) {
    uninstall();
    callback_ = std::make_unique<EventTap::Callback>(std::move(callback));
}

void SimEventTapState::uninstall() {
    if (callback_ && delivering_) {
        removedWhileDelivering_.push_back(std::move(callback_));
    }
    callback_.reset();
}

bool SimEventTapState::deliverNow(const SimTapEvent& event) {
    // Kept alive for the call by uninstall(): the callback may remove the tap while it runs.
    EventTap::Callback* const current = callback_.get();
    if (current == nullptr) {
        return false;
    }
    const bool wasDelivering = std::exchange(delivering_, true);
    if (auto reason = std::exchange(pendingDisableNotice_, std::nullopt)) {
        (*current)(SimTapEvent::other(*reason));
    }
    const bool swallowed = enabled && (*current)(event);
    delivering_ = wasDelivering;
    if (!delivering_) {
        removedWhileDelivering_.clear();
    }
    return swallowed;
}

bool SimEventTapState::typeKey(std::string_view usKey, std::uint64_t flags) {
    const std::int64_t code = keyCodeOf(usKey).value_or(0);
    const std::u16string text = unicode::utf16Units(keyboard_.characterOf(usKey));
    const bool swallowed = deliver(SimTapEvent::key(TapEventType::keyDown, code, flags, text));
    deliver(SimTapEvent::key(TapEventType::keyUp, code, flags, text));
    return swallowed;
}

std::optional<std::int64_t> SimEventTapState::keyCodeOf(std::string_view usKey) {
    // The US keys in the order of their virtual key codes; the empty places are keys that type no text here.
    static constexpr std::string_view kKeysByCode[] = {
        "a", "s", "d", "f", "h", "g", "z", "x", "c",  "v", "",  "b", "q", "w", "e", "r", "y",
        "t", "1", "2", "3", "4", "6", "5", "=", "9",  "7", "-", "8", "0", "]", "o", "u", "[",
        "i", "p", "",  "l", "j", "'", "k", ";", "\\", ",", "/", "n", "m", ".", "",  " ", "`",
    };
    // A shifted character is typed on the key of its unshifted one.
    static constexpr std::string_view kShifted = "~!@#$%^&*()_+{}|:\"<>?";
    static constexpr std::string_view kUnshifted = "`1234567890-=[]\\;',./";
    std::string key(usKey);
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') {
        key[0] = static_cast<char>(key[0] - 'A' + 'a');
    } else if (key.size() == 1 && kShifted.find(key[0]) != std::string_view::npos) {
        key[0] = kUnshifted[kShifted.find(key[0])];
    }
    for (std::size_t code = 0; code < std::size(kKeysByCode); ++code) {
        if (!key.empty() && kKeysByCode[code] == key) {
            return static_cast<std::int64_t>(code);
        }
    }
    return std::nullopt;
}

}  // namespace orv
