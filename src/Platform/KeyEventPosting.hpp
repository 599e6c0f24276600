#pragma once

#include "Support/Signal.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The value every keyboard event the program posts carries in its event-source user-data field, so that
// the program's own tap can let it pass unseen. Ordinary input sources leave the field 0.
inline constexpr std::int64_t kOwnEventTag = 0x4f52564c4e445331;

// A keyboard event the program posts into the session.
struct PostedKeyEvent {
    std::uint16_t keyCode = 0;
    bool isDown = true;
    std::uint64_t flags = 0;
    // The text the event types; empty for a key whose text does not matter (Backspace, arrows).
    std::u16string text;
    std::int64_t sourceUserData = 0;

    bool operator==(const PostedKeyEvent&) const = default;
};

// Synthetic keyboard input, delivered to the frontmost application as if typed, after passing every event
// tap of the session (the program's own included). Main thread only.
class KeyEventPosting {
public:
    // Hears whether a run of keys went out, or was dropped unsent because the text it was meant for moved on.
    using DeliveryObserver = std::function<void(bool delivered)>;
    // A change of the keyboard's state that belongs right behind a run's keys, such as the input source of the text
    // they typed.
    using AfterKeys = std::function<void()>;

    virtual ~KeyEventPosting() = default;

    // A blank event of the key for the caller to fill in; none when the system cannot make one.
    virtual std::optional<PostedKeyEvent> makeKeyEvent(std::uint16_t keyCode, bool isDown) = 0;
    // Posts the events at the head of the session, where hardware events enter, as one run: no key of anyone else
    // comes between them, and they go out or are dropped together. A run may wait for the user (see holdUsersKeys());
    // `delivered`, when given, hears what became of it once that is known, which may be at once: a run whose text the
    // application reads off keys lent to it for the moment is delivered once the application has read them.
    // `afterKeys`, when given, runs right behind the run's keys when they go out whole, before any key of anyone
    // else's: the user's keys typed after the run meet what it changes. It does not run for a run dropped or short of
    // a key.
    virtual void post(std::span<const PostedKeyEvent> run, DeliveryObserver delivered, AfterKeys afterKeys) = 0;
    void post(std::span<const PostedKeyEvent> run, DeliveryObserver delivered) { post(run, std::move(delivered), {}); }
    // One event as a run of its own, whose fate nobody asks about.
    void post(const PostedKeyEvent& event) { post(std::span(&event, 1), {}); }
    // Whether a key down carrying this text types it on the keyboard's own keys, in order with every other key
    // typed. A paste is fetched by the application some time after its keys, and what is typed meanwhile may
    // land first; a text typed in order cannot be overtaken.
    virtual bool typesOnKeys(std::u16string_view text) = 0;
    // The text cut into the parts that key downs carrying text type as runs of their own, each posted once the run
    // before it has been delivered: a run holds up the rest of the session while it goes out, and the keys of one
    // part may have to be read before the next can be typed. None when some character cannot be typed as text (a
    // line break or a tab would be a key that acts).
    virtual std::optional<std::vector<std::u16string>> typingParts(std::u16string_view text) = 0;
    // Before the program decides what to post: every key that has reached the frontmost application reaches the
    // program's tap first, and the user's keys from now on reach the application after what the program posts
    // in this main-queue turn. A system whose tap sees each key before any application has nothing to do.
    virtual void catchUpWithUser() = 0;
    // Catches up with the user, and from then until the hold returned ends, however many turns that takes, the
    // user's keys reach the frontmost application after what the program posts meanwhile. For work the user sees
    // finish before it is done: a person who sees the program's window close types on at once, and those keys
    // belong after the paste that follows. Nothing is held while someone holds a modifier down.
    [[nodiscard]] virtual Subscription holdUsersKeys() = 0;
};

}  // namespace orv
