#include "App/Desktop/DesktopChoice.hpp"

#include <cstdlib>
#include <string_view>

namespace orv {

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

constexpr std::string_view kWaylandNotice =
    "Wayland sessions are not supported (they give no program the keys typed in others): running the simulated "
    "desktop.";

}  // namespace

DesktopChoice chooseDesktop(const DesktopRequest& request, const X11Attempt& tryX11) {
    if (!request.xDisplaySet && !request.waylandDisplaySet && !request.qtPlatformSet) {
        return {DesktopKind::headless, ""};
    }
    if (request.simulatedAsked) {
        return {DesktopKind::simulated, ""};
    }
    if (request.waylandSession) {
        return {DesktopKind::simulated, std::string(kWaylandNotice)};
    }
    std::string whyNot;
    if (request.xDisplaySet && tryX11(whyNot)) {
        return {DesktopKind::x11, ""};
    }
    if (request.waylandDisplaySet) {
        return {DesktopKind::simulated, std::string(kWaylandNotice)};
    }
    if (request.xDisplaySet) {
        return {DesktopKind::simulated,
                "The X display cannot be used (" + whyNot + "): running the simulated desktop."};
    }
    return {DesktopKind::simulated, ""};
}

DesktopRequest desktopRequest(int argc, char** argv) {
    DesktopRequest request;
    for (int index = 1; index < argc; ++index) {
        if (std::string_view(argv[index]) == "--simulated") {
            request.simulatedAsked = true;
        }
    }
    request.xDisplaySet = isSet("DISPLAY");
    request.waylandDisplaySet = isSet("WAYLAND_DISPLAY");
    request.qtPlatformSet = isSet("QT_QPA_PLATFORM");
    const char* session = std::getenv("XDG_SESSION_TYPE");
    request.waylandSession = session != nullptr && std::string_view(session) == "wayland";
    return request;
}

}  // namespace orv
