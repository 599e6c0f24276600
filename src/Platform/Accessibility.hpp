#pragma once

#include "Support/Date.hpp"
#include "Support/Signal.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orv {

// A stretch of text in another application's field: UTF-16 code units, as Accessibility counts them.
struct TextRange {
    std::int64_t location = 0;
    std::int64_t length = 0;

    bool operator==(const TextRange&) const = default;
};

// One element of an application's Accessibility tree, as a handle only the backend that made it can read.
// Two handles denote the same element exactly when they compare equal.
struct AccessibilityElement {
    std::uint64_t id = 0;

    bool operator==(const AccessibilityElement&) const = default;
};

// An attribute's value: text (UTF-8), a flag, one element, a list of elements, or a text range.
using AccessibilityValue =
    std::variant<std::string, bool, AccessibilityElement, std::vector<AccessibilityElement>, TextRange>;

// Whether a password field in another application can be told from a plain one, and where it cannot, why: the
// session has no bus to ask, or its accessibility bus cannot be reached or tells nothing of the focus. While the
// answer is still being sought, nothing can be told yet either.
enum class PasswordFieldRecognition { recognised, starting, noSessionBus, noAccessibilityBus };

// Requests to other applications' Accessibility trees, by the attribute and action names the system uses
// ("AXFocusedUIElement", "AXValue", "AXSelectedTextRange", "AXMenuBar", "AXPress", ...). Every request goes
// to another process and waits at most its element's messaging time-out, so a hung application never stalls
// the caller for longer. Every failure (no Accessibility permission, no such attribute, no answer in time, a
// refused write) is an absent answer or false; callers fall through to their next step. Main thread only.
class Accessibility {
public:
    virtual ~Accessibility() = default;

    // The element that stands for the whole system; its time-out is the default of every element.
    virtual AccessibilityElement systemWide() = 0;
    // The element of the frontmost application; none when no application is in front.
    virtual std::optional<AccessibilityElement> frontmostApplication() = 0;
    virtual void setMessagingTimeout(AccessibilityElement element, TimeInterval seconds) = 0;

    virtual std::optional<AccessibilityValue> attribute(AccessibilityElement element, std::string_view name) = 0;
    // Whether the attribute may be written; none when the question itself fails.
    virtual std::optional<bool> isAttributeSettable(AccessibilityElement element, std::string_view name) = 0;
    virtual bool setAttribute(AccessibilityElement element, std::string_view name, const AccessibilityValue& value) = 0;
    virtual bool performAction(AccessibilityElement element, std::string_view action) = 0;

    // Whether the front application's focused element is still being asked for, so that what the requests
    // above answered of it is not yet to be trusted; asking again a moment later may answer. A backend whose
    // requests wait for their answers never has one on its way.
    virtual bool isFocusBeingLookedUp() = 0;

    // Where password fields cannot be recognised, every field may be one.
    virtual PasswordFieldRecognition passwordFieldRecognition() = 0;
    // Called on the main thread after that answer may have changed; lasts as long as the returned token.
    [[nodiscard]] virtual Subscription observePasswordFieldRecognition(std::function<void()> changed) = 0;
};

}  // namespace orv
