#pragma once

#include "Platform/Accessibility.hpp"
#include "Platform/AtSpi/AtSpiFocus.hpp"
#include "Platform/X11/X11ActiveApplication.hpp"

namespace orv {

// Of other applications' Accessibility, X11 offers only what the accessibility bus tells of the focus and
// what the front window's state says: the focused element of the front window's application, whether it is a
// password field (its subrole), and whether the application's window is full screen. Their text can be neither
// read nor written, and no other attribute or action answers, so every such request fails at once and the
// program takes its keystroke paths. Main thread only.
class X11Accessibility final : public Accessibility {
public:
    X11Accessibility(X11Connection& connection, const X11ActiveApplication& front, AtSpiFocus& focus)
        : connection_(connection), front_(front), focus_(focus) {}

    AccessibilityElement systemWide() override { return kSystemWide; }
    // The application of the front window; none while no window names one.
    std::optional<AccessibilityElement> frontmostApplication() override;
    // No request here waits: the focus is read from what the accessibility bus has already told.
    void setMessagingTimeout(AccessibilityElement, TimeInterval) override {}

    std::optional<AccessibilityValue> attribute(AccessibilityElement element, std::string_view name) override;
    std::optional<bool> isAttributeSettable(AccessibilityElement, std::string_view) override { return std::nullopt; }
    bool setAttribute(AccessibilityElement, std::string_view, const AccessibilityValue&) override { return false; }
    bool performAction(AccessibilityElement, std::string_view) override { return false; }
    // While the bus has not yet told of the front application's focus; asking starts a lookup of it.
    bool isFocusBeingLookedUp() override;
    PasswordFieldRecognition passwordFieldRecognition() override { return focus_.recognition(); }
    Subscription observePasswordFieldRecognition(std::function<void()> changed) override {
        return focus_.observeRecognition(std::move(changed));
    }

private:
    static constexpr AccessibilityElement kSystemWide{1};
    // The front application's focus while it is being looked up; it reads as no password field until the
    // lookup answers.
    static constexpr AccessibilityElement kFocusLookedUp{2};
    // A focused object is the first plus the number it was known by.
    static constexpr std::uint64_t kFirstObject = 3;
    // A window, and the application it stood for in front, are its identifier in a range of their own, far
    // above any focused object's number.
    static constexpr std::uint64_t kApplicationOfWindow = std::uint64_t{1} << 62;
    static constexpr std::uint64_t kWindow = std::uint64_t{1} << 63;

    std::optional<AccessibilityElement> focusedElement();
    std::optional<std::string> subrole(AccessibilityElement element);
    static AccessibilityElement elementOf(const AtSpiFocusedObject& object);
    static bool isApplication(AccessibilityElement element);
    static bool isWindow(AccessibilityElement element);
    static X11Window windowOf(AccessibilityElement element);

    X11Connection& connection_;
    const X11ActiveApplication& front_;
    AtSpiFocus& focus_;
};

}  // namespace orv
