#include "Platform/X11/X11PasteTargets.hpp"

#include "Platform/X11/X11ApplicationWindows.hpp"

#include <algorithm>

namespace orv {
namespace {

RunningApplication runningApplication(const X11ApplicationWindow& window) {
    return {window.processIdentifier, window.applicationClass, true};
}

}  // namespace

std::optional<RunningApplication> X11PasteTargets::frontmostApplication() const {
    const std::optional<X11ApplicationWindow> window = x11ActiveApplicationWindow(connection_);
    return window ? std::optional(runningApplication(*window)) : std::nullopt;
}

bool X11PasteTargets::isTerminated(const RunningApplication& application) const {
    return std::ranges::none_of(x11ApplicationWindows(connection_), [&](const X11ApplicationWindow& window) {
        return runningApplication(window) == application;
    });
}

bool X11PasteTargets::activate(const RunningApplication& application) {
    const std::vector<X11ApplicationWindow> windows = x11ApplicationWindows(connection_);
    const auto topmost = std::ranges::find_if(
        windows.rbegin(), windows.rend(),
        [&](const X11ApplicationWindow& window) { return runningApplication(window) == application; });
    return topmost != windows.rend() && x11ActivateWindow(connection_, topmost->window);
}

}  // namespace orv
