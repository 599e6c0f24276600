#pragma once

#include "Platform/Accessibility.hpp"
#include "Platform/AtSpi/AtSpiFocus.hpp"
#include "Platform/X11/X11ActiveApplication.hpp"

namespace orv {

// Of other applications' Accessibility, X11 offers only what the accessibility bus tells of the focus: the
// focused element of the front window's application, and whether it is a password field (its subrole). Their
// text can be neither read nor written, and no other attribute or action answers, so every such request
// fails at once and the program takes its keystroke paths. Main thread only.
class X11Accessibility final : public Accessibility {
public:
    X11Accessibility(const X11ActiveApplication& front, AtSpiFocus& focus) : front_(front), focus_(focus) {}

    AccessibilityElement systemWide() override { return kSystemWide; }
    std::optional<AccessibilityElement> frontmostApplication() override { return std::nullopt; }
    // The system-wide element's time-out bounds the wait for a focus being looked up; no other request waits.
    void setMessagingTimeout(AccessibilityElement element, TimeInterval seconds) override;

    std::optional<AccessibilityValue> attribute(AccessibilityElement element, std::string_view name) override;
    std::optional<bool> isAttributeSettable(AccessibilityElement, std::string_view) override { return std::nullopt; }
    bool setAttribute(AccessibilityElement, std::string_view, const AccessibilityValue&) override { return false; }
    bool performAction(AccessibilityElement, std::string_view) override { return false; }

private:
    static constexpr AccessibilityElement kSystemWide{1};
    // The front application's focus while it is being looked up: asking for the focused element never waits,
    // only asking this one's subrole does.
    static constexpr AccessibilityElement kFocusLookedUp{2};
    // A focused object is the first plus the number it was known by.
    static constexpr std::uint64_t kFirstObject = 3;

    std::optional<AccessibilityElement> focusedElement();
    std::optional<std::string> subrole(AccessibilityElement element);
    static AccessibilityElement elementOf(const AtSpiFocusedObject& object);

    const X11ActiveApplication& front_;
    AtSpiFocus& focus_;
    TimeInterval timeout_ = 0;
};

}  // namespace orv
