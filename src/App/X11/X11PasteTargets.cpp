#include "App/X11/X11PasteTargets.hpp"

#include "Platform/X11/X11ApplicationWindows.hpp"

namespace orv {

std::optional<RunningApplication> X11PasteTargets::frontmostApplication() const {
    const std::optional<X11ApplicationWindow> window = x11ActiveApplicationWindow(connection_);
    if (!window) {
        return std::nullopt;
    }
    return RunningApplication{window->processIdentifier, window->applicationClass, true};
}

bool X11PasteTargets::isTerminated(const RunningApplication& application) const {
    return !application.bundleIdentifier ||
           !x11ApplicationHasWindows(connection_, *application.bundleIdentifier, application.processIdentifier);
}

bool X11PasteTargets::activate(const RunningApplication& application) {
    return application.bundleIdentifier &&
           x11ActivateApplication(connection_, *application.bundleIdentifier, application.processIdentifier);
}

}  // namespace orv
