#pragma once

#include "Platform/KeyEventPosting.hpp"
#include "Support/Date.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace orv {

// Device-independent modifier flags of keyboard events.
inline constexpr std::uint64_t kCapsLockFlag = 0x10000;
inline constexpr std::uint64_t kShiftFlag = 0x20000;
inline constexpr std::uint64_t kControlFlag = 0x40000;
inline constexpr std::uint64_t kOptionFlag = 0x80000;
inline constexpr std::uint64_t kCommandFlag = 0x100000;

enum class TapEventType {
    keyDown,
    keyUp,
    flagsChanged,
    leftMouseDown,
    rightMouseDown,
    otherMouseDown,
    // The system stopped delivering because the tap answered too slowly, or because of the user's input.
    tapDisabledByTimeout,
    tapDisabledByUserInput,
};

// One event as the tap sees it; valid only while the callback runs.
class TapEvent {
public:
    virtual ~TapEvent() = default;

    virtual TapEventType type() const = 0;
    // The virtual key code; 0 for events without a key.
    virtual std::int64_t keyCode() const = 0;
    // The device-independent modifier flags (Shift 0x20000, Control 0x40000, Option 0x80000, ...).
    virtual std::uint64_t flags() const = 0;
    // The event-source user-data field.
    virtual std::int64_t sourceUserData() const = 0;
    // Copies up to buffer.size() UTF-16 units of the text the key types and answers the length the system
    // reports, which may be larger than what was copied.
    virtual std::size_t unicodeString(std::span<char16_t> buffer) const = 0;
    // How long the event waited before the tap saw it, as when the program is busy; 0 where the system hands
    // events on as they happen.
    virtual TimeInterval delay() const { return 0; }
};

// An active tap at the head of the user's session: it sees every key down, key up, modifier change and mouse
// press before any application does, and may swallow it. Main thread only.
class EventTap {
public:
    // Answers true to swallow the event.
    using Callback = std::function<bool(const TapEvent&)>;

    virtual ~EventTap() = default;

    // Creates and enables the tap in place of any earlier one. False when the system refuses, as it does
    // without Input Monitoring access; no tap exists then.
    virtual bool create(Callback callback) = 0;
    // Enables the tap again after the system disabled it; nothing when there is no tap.
    virtual void enable() = 0;
    // Disables and removes the tap; nothing when there is none.
    virtual void remove() = 0;
};

}  // namespace orv
