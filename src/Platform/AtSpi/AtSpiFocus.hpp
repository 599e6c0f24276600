#pragma once

#include "Platform/AtSpi/AtSpiFocusRecord.hpp"
#include "Platform/SelectedTextReading.hpp"
#include "Support/MainQueue.hpp"
#include "Support/Signal.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <thread>

namespace orv {

// The keyboard focus in the user's applications, as their accessibility reports it over the session's
// accessibility bus (AT-SPI), and what the focused object has selected. A thread of its own follows the bus: every request there goes to another
// process, and neither a bus nor an application that does not answer may stall the main thread, which only
// reads what that thread has learnt. Applications tell of their focus only while their accessibility is on:
// GTK's always is, some toolkits' only for a screen reader, and Tk has none.
class AtSpiFocus {
public:
    // Follows the bus of this session, if it has one: the session bus named by DBUS_SESSION_BUS_ADDRESS, or the
    // one in $XDG_RUNTIME_DIR/bus. A session without either has none, and none is started for it; that is
    // logged, as is a bus that cannot be reached. Whether it follows is told on the main queue, which outlives it.
    explicit AtSpiFocus(MainQueue& mainQueue);
    // Stops the thread, whatever it waits on, and closes its connection.
    ~AtSpiFocus();
    AtSpiFocus(const AtSpiFocus&) = delete;
    AtSpiFocus& operator=(const AtSpiFocus&) = delete;

    // What has the focus in the process, when its focus is known: that of the application that told of its
    // focus last, or that was looked up last. Of another, a lookup starts and the answer is "not known yet";
    // nothing here waits. Without a bus, nothing is focused anywhere, nor ever in this process. Main thread
    // only.
    AtSpiFocusAnswer focusIn(ProcessId process);
    bool isFollowing() const;
    // What the focused object of the process has selected now, read on the thread; `answer` is called on the main
    // queue with it, unless the owner goes first. Unknown while the bus is not followed, and in this process.
    void readSelection(ProcessId process, std::size_t longestText, std::function<void(SelectionReading)> answer);
    // Recognised while it follows the bus; otherwise still starting, or why it cannot.
    PasswordFieldRecognition recognition() const;
    // Called on the main queue after the recognition changed; lasts as long as the returned token.
    [[nodiscard]] Subscription observeRecognition(std::function<void()> changed);

private:
    struct Follower;

    static void follow(Follower& follower);

    MainQueue& mainQueue_;
    std::shared_ptr<Signal<>> recognitionChanged_ = std::make_shared<Signal<>>();
    std::unique_ptr<Follower> follower_;
    std::thread thread_;
};

}  // namespace orv
