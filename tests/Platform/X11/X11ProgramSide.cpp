#include "Platform/X11/X11ProgramSide.hpp"

#include <X11/Xlib.h>

#include <stdexcept>

namespace orv::test {

X11ProgramSide::X11ProgramSide(const std::string& displayName) {
    std::string whyNot;
    connection = X11Connection::open(displayName, whyNot);
    if (!connection) {
        throw std::runtime_error(whyNot);
    }
    keyCodes = std::make_unique<X11KeyCodes>(connection->display());
    inputs = std::make_unique<X11RawInputs>(*connection);
    newKeymaps = std::make_unique<X11NewKeymaps>(*connection);
}

void X11ProgramSide::dispatch() {
    XSync(connection->display(), False);
    connection->dispatchPending();
}

void X11ProgramSide::runScheduled(TimeInterval after) {
    clock.advance(after);
    scheduler.runDue(clock.now());
}

}  // namespace orv::test
