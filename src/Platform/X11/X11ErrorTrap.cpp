#include "Platform/X11/X11ErrorTrap.hpp"

#include <X11/Xlib.h>

namespace orv {

struct X11ErrorTrapHandler {
    using Handler = int (*)(Display*, XErrorEvent*);

    static int handle(Display* display, XErrorEvent* error) {
        X11ErrorTrap* trap = X11ErrorTrap::innermost_;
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
    XSync(display_, False);
    innermost_ = this;
    previousHandler_ = reinterpret_cast<AnyHandler>(XSetErrorHandler(&X11ErrorTrapHandler::handle));
}

X11ErrorTrap::~X11ErrorTrap() {
    XSync(display_, False);
    XSetErrorHandler(reinterpret_cast<X11ErrorTrapHandler::Handler>(previousHandler_));
    innermost_ = outer_;
}

int X11ErrorTrap::sync() {
    XSync(display_, False);
    return firstError_;
}

}  // namespace orv
