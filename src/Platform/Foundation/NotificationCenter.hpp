#pragma once

#include "Support/Signal.hpp"

#include <functional>
#include <map>
#include <string>

namespace orv {

using NotificationUserInfo = std::map<std::string, std::string>;

struct Notification {
    std::string name;
    const void* object = nullptr;  // the sender's identity, compared by address only; may be null
    NotificationUserInfo userInfo;

    bool operator==(const Notification&) const = default;
};

// Delivers posted notifications synchronously, on the posting thread, to the matching observers in the
// order they were added. Main thread only: nothing here is locked.
// Observers may add or remove observers and post during a delivery; a nested post is delivered in full
// before the outer one goes on, an observer removed mid-delivery is not called again, and one added
// mid-delivery first hears the next post.
class NotificationCenter {
public:
    using Callback = std::function<void(const Notification&)>;

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // An empty name observes every name; a null object observes every sender. Observation lasts as long
    // as the returned token.
    [[nodiscard]] Subscription addObserver(std::string name, const void* object, Callback callback);

    void post(std::string name, const void* object = nullptr, NotificationUserInfo userInfo = {});

    // The program's own centre.
    static NotificationCenter& defaultCenter();
    // The centre that carries notifications between programs; the simulated desktop posts its system-wide
    // notifications here.
    static NotificationCenter& distributedCenter();

private:
    Signal<Notification> posted_;
};

}  // namespace orv
