#pragma once

#include "Platform/Accessibility.hpp"
#include "Platform/ProcessLauncher.hpp"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

namespace orv {

// The object with the keyboard focus in an application, as its accessibility tells.
struct AtSpiFocusedObject {
    // Another number each time an object takes the focus, so that two answers tell whether it moved.
    std::uint64_t serial = 0;
    bool isPasswordText = false;

    bool operator==(const AtSpiFocusedObject&) const = default;
};

// What is known of one application's focus: while it is being looked up nothing is; then its focused object,
// or none.
struct AtSpiFocusAnswer {
    bool known = true;
    std::optional<AtSpiFocusedObject> focused;

    bool operator==(const AtSpiFocusAnswer&) const = default;
};

// The keyboard focus as the thread that follows the accessibility bus has learnt it, read by the main thread.
// Only one application's focus is known at a time: the one the latest focus event or lookup came from. A
// reader asking of another application wants a lookup of it and reads it as unknown until the lookup ends: it
// never waits, since the reader is the thread that takes the user's keys. A lookup that fails leaves it
// unknown, so that the next reader asks again.
class AtSpiFocusRecord {
public:
    // Called under the record's lock whenever a lookup is wanted; it may only hand the work to the follower.
    explicit AtSpiFocusRecord(std::function<void()> wantLookup) : wantLookup_(std::move(wantLookup)) {}

    // Until the follower follows, and after it stopped, every application is known to have nothing focused.
    AtSpiFocusAnswer focusIn(ProcessId process);
    bool isFollowing() const;
    // Recognised only while the follower follows; before, starting; after, why it could not.
    PasswordFieldRecognition recognition() const;

    // The follower's side.
    void startedFollowing();
    void stoppedFollowing(PasswordFieldRecognition why);
    void focusMoved(ProcessId process, bool isPasswordText);
    // The object last reported lost the focus; its application now has none focused.
    void focusLeft();
    // The focus moved to an object that could not be told.
    void focusUnknown();
    // The application whose focus a reader wants looked up; none when no lookup is wanted.
    std::optional<ProcessId> wantedLookup() const;
    // The focused object's kind, or none when the application has nothing focused or no accessibility.
    void lookedUp(ProcessId process, std::optional<bool> focusedIsPasswordText);
    void lookupFailed(ProcessId process);

private:
    void know(ProcessId process, std::optional<bool> focusedIsPasswordText);

    mutable std::mutex mutex_;
    const std::function<void()> wantLookup_;
    PasswordFieldRecognition status_ = PasswordFieldRecognition::starting;
    std::optional<ProcessId> known_;
    std::optional<AtSpiFocusedObject> focused_;
    std::optional<ProcessId> wanted_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace orv
