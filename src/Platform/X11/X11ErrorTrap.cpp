#include "Platform/X11/X11ErrorTrap.hpp"

#include <X11/Xlib.h>

namespace orv {

namespace {

// Every request made has been answered, so any error it drew has already been handled.
bool nothingOutstanding(Display* display) {
    return NextRequest(display) - 1 == LastKnownRequestProcessed(display);
}

void waitForAnswers(Display* display) {
    if (!nothingOutstanding(display)) {
        XSync(display, False);
    }
}

}  // namespace

struct X11ErrorTrapHandler {
    using Handler = int (*)(Display*, XErrorEvent*);

    static int handle(Display* display, XErrorEvent* error) {
        X11ErrorTrap* trap = X11ErrorTrap::innermost_;
        // Every trap but the outermost has saved this very handler, so only the outermost one's can take an
        // error no trap is waiting for.
        while (trap->display_ != display && trap->outer_ != nullptr) {
            trap = trap->outer_;
        }
        if (trap->display_ != display) {
            const auto previous = reinterpret_cast<Handler>(trap->previousHandler_);
            return previous != nullptr ? previous(display, error) : 0;
        }
        if (trap->firstError_ == 0) {
            trap->firstError_ = error->error_code;
        }
        return 0;
    }
};

X11ErrorTrap::X11ErrorTrap(_XDisplay* display) : display_(display), outer_(innermost_) {
    // Errors of requests made before the trap belong to whoever made them.
    waitForAnswers(display_);
    innermost_ = this;
    previousHandler_ = reinterpret_cast<AnyHandler>(XSetErrorHandler(&X11ErrorTrapHandler::handle));
}

X11ErrorTrap::~X11ErrorTrap() {
    waitForAnswers(display_);
    XSetErrorHandler(reinterpret_cast<X11ErrorTrapHandler::Handler>(previousHandler_));
    innermost_ = outer_;
}

int X11ErrorTrap::sync() {
    waitForAnswers(display_);
    return firstError_;
}

}  // namespace orv
