#pragma once

#include "Platform/Accessibility.hpp"

#include <cstdint>
#include <optional>
#include <string>

// Reads and writes of the focused field of whichever application has the keyboard focus. Every read starts
// afresh from the system-wide element, so nothing read earlier is trusted.
namespace orv::focusedfield {

// Bounds every Accessibility message the process sends, so a hung application stalls us only briefly.
inline constexpr TimeInterval kMessagingTimeout = 0.05;

struct FocusedValue {
    AccessibilityElement element;
    std::string value;
};

struct FocusedValueAndRange {
    AccessibilityElement element;
    std::string value;
    TextRange selectedRange;  // as the application reported it
};

// The focused element and its text value; none when either cannot be read.
std::optional<FocusedValue> readValue(Accessibility& accessibility);
// The same and the selected range, which must be readable and found.
std::optional<FocusedValueAndRange> readValueAndRange(Accessibility& accessibility);

// A context read of the focused field, kept only when it is of the expected element: the focus may have moved.
template <class Context>
std::optional<Context> onElement(std::optional<Context> context, AccessibilityElement element) {
    if (!context || context->element != element) {
        return std::nullopt;
    }
    return context;
}

bool isValueSettable(Accessibility& accessibility, AccessibilityElement element);
bool writeValue(Accessibility& accessibility, AccessibilityElement element, const std::string& value);
bool writeSelectedRange(Accessibility& accessibility, AccessibilityElement element, TextRange range);
// A collapsed selection at the location.
bool writeCaret(Accessibility& accessibility, AccessibilityElement element, std::int64_t location);

}  // namespace orv::focusedfield
