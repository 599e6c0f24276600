#include "Platform/X11/X11ApplicationPing.hpp"

#include "Platform/X11/X11ApplicationWindows.hpp"

#include <X11/Xlib.h>

namespace orv {
namespace {

// The answer carries the question's timestamp back unchanged; numbers from here are unlikely to be a window
// manager's own, which it would take for the answer to one of its questions.
constexpr unsigned long kFirstQuestion = 0x4f520000;
// The protocol carries the timestamp in 32 bits.
constexpr unsigned long kQuestionBits = 0xffffffff;

// Each asker hears every answer: a number is never given to two questions of the program, whoever asks them.
unsigned long nextQuestionNumber() {
    static unsigned long next = kFirstQuestion;
    const unsigned long number = next;
    next = (next + 1) & kQuestionBits;
    return number;
}

}  // namespace

X11ApplicationPing::X11ApplicationPing(X11Connection& connection, Scheduler& scheduler)
    : connection_(connection),
      scheduler_(scheduler),
      protocolsAtom_(XInternAtom(connection.display(), "WM_PROTOCOLS", False)),
      pingAtom_(XInternAtom(connection.display(), "_NET_WM_PING", False)) {
    // The answer goes to the root window, to the clients that hear of its children's changes (GTK and Tk send it to
    // them) or of its own (Qt does).
    x11AddEventMask(connection.display(), connection.root(), SubstructureNotifyMask | StructureNotifyMask);
    answers_ = connection.onEvent(ClientMessage, [this](XEvent& event) {
        const XClientMessageEvent& message = event.xclient;
        if (message.window == connection_.root() && message.message_type == protocolsAtom_ && message.format == 32 &&
            static_cast<unsigned long>(message.data.l[0]) == pingAtom_) {
            answerArrived(static_cast<unsigned long>(message.data.l[1]) & kQuestionBits);
        }
    });
}

X11ApplicationPing::~X11ApplicationPing() {
    for (auto& [number, question] : questions_) {
        question.limit->cancel();
    }
}

std::optional<X11Window> X11ApplicationPing::focusedApplication() {
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(connection_.display(), &focus, &revertTo);
    if (focus == None || focus == PointerRoot) {
        return std::nullopt;
    }
    auto found = applicationOfFocus_.find(focus);
    if (found == applicationOfFocus_.end()) {
        const std::optional<X11ApplicationWindow> application = x11OwningApplicationWindow(connection_, focus);
        if (!application) {
            return std::nullopt;
        }
        // One focus at a time: the keys of a correction go to the window the person types in.
        applicationOfFocus_ = {{focus, application->window}};
        found = applicationOfFocus_.begin();
    }
    if (silent_.contains(found->second)) {
        return std::nullopt;
    }
    return found->second;
}

void X11ApplicationPing::ask(X11Window window, std::function<void(bool answered)> answered) {
    const unsigned long number = nextQuestionNumber();
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = protocolsAtom_;
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(pingAtom_);
    message.xclient.data.l[1] = static_cast<long>(number);
    message.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(connection_.display(), window, False, NoEventMask, &message);
    auto limit = scheduler_.schedule(kLongestWait, [this, alive = std::weak_ptr(alive_), number] {
        if (alive.lock()) {
            unanswered(number);
        }
    });
    questions_[number] = Question{window, std::move(answered), std::move(limit)};
}

void X11ApplicationPing::answerArrived(unsigned long number) {
    const auto found = questions_.find(number);
    if (found == questions_.end()) {
        return;
    }
    Question question = std::move(found->second);
    questions_.erase(found);
    question.limit->cancel();
    // It answers after all, if late: it may be asked again.
    silent_.erase(question.window);
    if (question.answered) {
        question.answered(true);
    }
}

void X11ApplicationPing::unanswered(unsigned long number) {
    const auto found = questions_.find(number);
    if (found == questions_.end()) {
        return;
    }
    silent_.insert(found->second.window);
    // Kept, so that a late answer takes the window off the silent ones; nobody waits for it any longer.
    std::function<void(bool)> answered = std::exchange(found->second.answered, nullptr);
    if (answered) {
        answered(false);
    }
}

}  // namespace orv
