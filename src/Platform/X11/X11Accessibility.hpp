#pragma once

#include "Platform/Accessibility.hpp"

namespace orv {

// Other applications' text cannot be read or changed on X11, so every request fails at once and the
// program takes its keystroke paths.
class X11Accessibility final : public Accessibility {
public:
    AccessibilityElement systemWide() override { return {}; }
    std::optional<AccessibilityElement> frontmostApplication() override { return std::nullopt; }
    void setMessagingTimeout(AccessibilityElement, TimeInterval) override {}

    std::optional<AccessibilityValue> attribute(AccessibilityElement, std::string_view) override {
        return std::nullopt;
    }
    std::optional<bool> isAttributeSettable(AccessibilityElement, std::string_view) override { return std::nullopt; }
    bool setAttribute(AccessibilityElement, std::string_view, const AccessibilityValue&) override { return false; }
    bool performAction(AccessibilityElement, std::string_view) override { return false; }
};

}  // namespace orv
