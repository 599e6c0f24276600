#pragma once

#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace orv::test {

// Every key press and release the X server handles, whoever's device it comes from, with the server's time of
// it: what the program posted and when, beside what the person typed, without the delays of the applications
// that draw it.
class ServerKeyTimeline {
public:
    struct Key {
        unsigned long serverTime = 0;  // milliseconds
        int device = 0;                // the keyboard it was typed on, not its master
        unsigned keyCode = 0;
        bool press = false;
    };

    explicit ServerKeyTimeline(const std::string& displayName);
    ~ServerKeyTimeline();
    ServerKeyTimeline(const ServerKeyTimeline&) = delete;
    ServerKeyTimeline& operator=(const ServerKeyTimeline&) = delete;

    // The keys handled since the last call, in the server's order.
    std::vector<Key> keysSoFar();

    // From the press of `keyCode` on `device` to the last key of any other device after it, in milliseconds;
    // none when that press or any later key of another device is missing.
    static std::optional<unsigned long> othersKeysDoneAfterPress(const std::vector<Key>& keys, int device,
                                                                 unsigned keyCode);

private:
    _XDisplay* display_;
    int xiOpcode_ = 0;
};

}  // namespace orv::test
