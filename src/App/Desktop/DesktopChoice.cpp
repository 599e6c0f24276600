#include "App/Desktop/DesktopChoice.hpp"

#include <cstdlib>
#include <string_view>

namespace orv {

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

constexpr std::string_view kWaylandUnsupported =
    "Wayland sessions are not supported (they give no program the keys typed in others)";
constexpr const char* kRunningSimulated = ": running the simulated desktop.";
constexpr std::string_view kHeadlessDemonstration = "running the headless demonstration on the simulated desktop.";

// Whether a list in Qt's form names the platform; an entry may carry the platform's arguments after a colon.
bool names(std::string_view platforms, std::string_view platform) {
    while (true) {
        const std::size_t end = platforms.find(';');
        const std::string_view entry = platforms.substr(0, end);
        if (entry.substr(0, entry.find(':')) == platform) {
            return true;
        }
        if (end == std::string_view::npos) {
            return false;
        }
        platforms.remove_prefix(end + 1);
    }
}

// Whether the simulated desktop is chosen for a Wayland session, which the program does not support, rather than
// asked for or run for an X display it cannot use.
bool standsInForWayland(const DesktopRequest& request) {
    return !request.simulatedAsked && (request.waylandSession || request.waylandDisplaySet);
}

}  // namespace

DesktopChoice chooseDesktop(const DesktopRequest& request, const X11Attempt& tryX11) {
    if (!request.xDisplaySet && !request.waylandDisplaySet && request.qtPlatform.empty()) {
        return {DesktopKind::headless, "No display is reachable: " + std::string(kHeadlessDemonstration)};
    }
    if (request.simulatedAsked) {
        return {DesktopKind::simulated, ""};
    }
    if (request.waylandSession) {
        return {DesktopKind::simulated, std::string(kWaylandUnsupported) + kRunningSimulated};
    }
    std::string whyNot;
    if (request.xDisplaySet && tryX11(whyNot)) {
        return {DesktopKind::x11, ""};
    }
    if (request.waylandDisplaySet) {
        return {DesktopKind::simulated, std::string(kWaylandUnsupported) + kRunningSimulated};
    }
    if (request.xDisplaySet) {
        return {DesktopKind::simulated,
                "The X display cannot be used (" + whyNot + "): running the simulated desktop."};
    }
    return {DesktopKind::simulated, ""};
}

std::string qtPlatformsToTry(const DesktopChoice& choice, const DesktopRequest& request) {
    if (choice.kind == DesktopKind::headless) {
        return std::string(kOffscreenPlatform);
    }
    std::string platforms = request.qtPlatform;
    if (platforms.empty() && choice.kind == DesktopKind::x11) {
        // The program's windows and clipboard belong to the same X session.
        platforms = "xcb";
    } else if (platforms.empty()) {
        platforms = request.waylandDisplaySet ? "wayland" : "";
        if (request.xDisplaySet) {
            platforms += platforms.empty() ? "xcb" : ";xcb";
        }
    }
    if (names(platforms, kOffscreenPlatform)) {
        return platforms;
    }
    return platforms.empty() ? std::string(kOffscreenPlatform) : platforms + ";" + std::string(kOffscreenPlatform);
}

DesktopChoice afterOpeningQt(DesktopChoice choice, const DesktopRequest& request, std::string_view openedPlatform,
                             std::string_view qtSaid) {
    if (choice.kind == DesktopKind::headless || openedPlatform != kOffscreenPlatform ||
        names(request.qtPlatform, kOffscreenPlatform)) {
        return choice;
    }
    // The simulated desktop stood in for a Wayland session: that is what the user needs to hear, not that this build
    // brings no Wayland plugin for Qt, which would run only the simulated desktop too.
    if (choice.kind == DesktopKind::simulated && standsInForWayland(request)) {
        return {DesktopKind::headless,
                std::string(kWaylandUnsupported) + ", and no display can be opened: " + std::string(kHeadlessDemonstration)};
    }
    std::string notice = "No display can be opened";
    if (!qtSaid.empty()) {
        notice += " (" + std::string(qtSaid) + ")";
    }
    return {DesktopKind::headless, notice + ": " + std::string(kHeadlessDemonstration)};
}

DesktopVocabulary desktopVocabulary(const DesktopChoice& choice) {
    switch (choice.kind) {
        case DesktopKind::x11: return DesktopVocabulary::x11;
        case DesktopKind::simulated: return choice.notice.empty() ? DesktopVocabulary::mac : DesktopVocabulary::standIn;
        case DesktopKind::headless: return DesktopVocabulary::mac;
    }
    return DesktopVocabulary::mac;
}

DesktopRequest desktopRequest(bool simulatedAsked) {
    DesktopRequest request;
    request.simulatedAsked = simulatedAsked;
    request.xDisplaySet = isSet("DISPLAY");
    request.waylandDisplaySet = isSet("WAYLAND_DISPLAY");
    if (const char* platform = std::getenv("QT_QPA_PLATFORM")) {
        request.qtPlatform = platform;
    }
    const char* session = std::getenv("XDG_SESSION_TYPE");
    request.waylandSession = session != nullptr && std::string_view(session) == "wayland";
    return request;
}

}  // namespace orv
