#include "Platform/X11/X11Accessibility.hpp"

#include "Platform/X11/X11ApplicationWindows.hpp"

namespace orv {
namespace {

constexpr std::string_view kFocusedElement = "AXFocusedUIElement";
constexpr std::string_view kSubrole = "AXSubrole";
constexpr std::string_view kSecureTextField = "AXSecureTextField";
constexpr std::string_view kFocusedWindow = "AXFocusedWindow";
constexpr std::string_view kFullScreen = "AXFullScreen";

}  // namespace

std::optional<AccessibilityElement> X11Accessibility::frontmostApplication() {
    const X11Window window = front_.frontWindow();
    return window == 0 ? std::nullopt : std::optional(AccessibilityElement{kApplicationOfWindow | window});
}

std::optional<AccessibilityValue> X11Accessibility::attribute(AccessibilityElement element, std::string_view name) {
    if (element == kSystemWide && name == kFocusedElement) {
        if (const std::optional<AccessibilityElement> focused = focusedElement()) {
            return *focused;
        }
    } else if (name == kSubrole) {
        if (std::optional<std::string> found = subrole(element)) {
            return *std::move(found);
        }
    } else if (name == kFocusedWindow && isApplication(element)) {
        // The window the application was in front by, whichever is in front now.
        return AccessibilityElement{kWindow | windowOf(element)};
    } else if (name == kFullScreen && isWindow(element)) {
        return x11IsFullScreen(connection_, windowOf(element));
    }
    return std::nullopt;
}

std::optional<AccessibilityElement> X11Accessibility::focusedElement() {
    const ProcessId process = front_.processIdentifier();
    if (process == 0) {
        return std::nullopt;
    }
    const AtSpiFocusAnswer answer = focus_.focusIn(process);
    if (!answer.known) {
        return kFocusLookedUp;
    }
    if (!answer.focused) {
        return std::nullopt;
    }
    return elementOf(*answer.focused);
}

std::optional<std::string> X11Accessibility::subrole(AccessibilityElement element) {
    const ProcessId process = front_.processIdentifier();
    if (process == 0) {
        return std::nullopt;
    }
    // A focus not known yet reads as no password field, as a focus nobody tells of does: the key is not held
    // for it, and the lookup it started answers one of the next keys.
    const AtSpiFocusAnswer answer = focus_.focusIn(process);
    if (!answer.focused || !answer.focused->isPasswordText) {
        return std::nullopt;
    }
    // An element read before the focus moved on is no longer the focused one.
    if (element != kFocusLookedUp && element != elementOf(*answer.focused)) {
        return std::nullopt;
    }
    return std::string(kSecureTextField);
}

bool X11Accessibility::isFocusBeingLookedUp() {
    const ProcessId process = front_.processIdentifier();
    return process != 0 && !focus_.focusIn(process).known;
}

bool X11Accessibility::isApplication(AccessibilityElement element) {
    return (element.id & (kWindow | kApplicationOfWindow)) == kApplicationOfWindow;
}

bool X11Accessibility::isWindow(AccessibilityElement element) {
    return (element.id & kWindow) != 0;
}

X11Window X11Accessibility::windowOf(AccessibilityElement element) {
    return element.id & ~(kWindow | kApplicationOfWindow);
}

AccessibilityElement X11Accessibility::elementOf(const AtSpiFocusedObject& object) {
    return AccessibilityElement{kFirstObject + object.serial};
}

}  // namespace orv
