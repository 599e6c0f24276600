#pragma once

#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/X11Properties.hpp"
#include "Support/Scheduler.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace orv {

// Asks the application with the keyboard focus to say when it has handled every event the server sent it before the
// question: the ping window managers send to learn whether an application still responds (_NET_WM_PING). X hands a
// client its events in order, and GTK, Qt and Tk answer the ping as they come to it in their queue, whether or not
// their window's WM_PROTOCOLS lists it. Some programs (xterm) never answer: a window that let a question go
// unanswered is not asked again until its answer comes late. Main thread only.
class X11ApplicationPing {
public:
    // An application that has not answered by then is taken for one that does not, or that hangs.
    static constexpr TimeInterval kLongestWait = 1.0;

    X11ApplicationPing(X11Connection& connection, Scheduler& scheduler);
    ~X11ApplicationPing();
    X11ApplicationPing(const X11ApplicationPing&) = delete;
    X11ApplicationPing& operator=(const X11ApplicationPing&) = delete;

    // The window that answers for the application the keys go to now: the focus, or its nearest ancestor that names an
    // application. None when the focus names none, or its application let the last question go unanswered. Asks the
    // server where the focus is; the window found for a focus is remembered.
    std::optional<X11Window> focusedApplication();
    // Sends the question to the window, which must still be there: ask while the server has served no other client
    // since focusedApplication() found it. `answered` hears true once the application answers, or false once
    // kLongestWait has passed without an answer, whichever comes first.
    void ask(X11Window window, std::function<void(bool answered)> answered);

private:
    struct Question {
        X11Window window = 0;
        std::function<void(bool)> answered;
        std::shared_ptr<Cancellable> limit;
    };

    void answerArrived(unsigned long question);
    void unanswered(unsigned long question);

    X11Connection& connection_;
    Scheduler& scheduler_;
    unsigned long protocolsAtom_;
    unsigned long pingAtom_;
    // By number, which each question carries back in its answer.
    std::map<unsigned long, Question> questions_;
    std::map<X11Window, X11Window> applicationOfFocus_;
    // Applications that let a question go unanswered.
    std::set<X11Window> silent_;
    Subscription answers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orv
