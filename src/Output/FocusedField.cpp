#include "Output/FocusedField.hpp"

namespace orv::focusedfield {
namespace {

constexpr std::string_view kFocusedElement = "AXFocusedUIElement";
constexpr std::string_view kValue = "AXValue";
constexpr std::string_view kSelectedRange = "AXSelectedTextRange";
constexpr std::int64_t kNotFound = -1;

template <class T>
std::optional<T> copyAttribute(Accessibility& accessibility, AccessibilityElement element, std::string_view name) {
    auto value = accessibility.attribute(element, name);
    if (!value || !std::holds_alternative<T>(*value)) {
        return std::nullopt;
    }
    return std::get<T>(std::move(*value));
}

}  // namespace

std::optional<FocusedValue> readValue(Accessibility& accessibility) {
    const AccessibilityElement systemWide = accessibility.systemWide();
    accessibility.setMessagingTimeout(systemWide, kMessagingTimeout);
    const auto element = copyAttribute<AccessibilityElement>(accessibility, systemWide, kFocusedElement);
    if (!element) {
        return std::nullopt;
    }
    auto value = copyAttribute<std::string>(accessibility, *element, kValue);
    if (!value) {
        return std::nullopt;
    }
    return FocusedValue{*element, std::move(*value)};
}

std::optional<FocusedValueAndRange> readValueAndRange(Accessibility& accessibility) {
    auto field = readValue(accessibility);
    if (!field) {
        return std::nullopt;
    }
    const auto range = copyAttribute<TextRange>(accessibility, field->element, kSelectedRange);
    if (!range || range->location == kNotFound) {
        return std::nullopt;
    }
    return FocusedValueAndRange{field->element, std::move(field->value), *range};
}

bool isValueSettable(Accessibility& accessibility, AccessibilityElement element) {
    return accessibility.isAttributeSettable(element, kValue).value_or(false);
}

bool writeValue(Accessibility& accessibility, AccessibilityElement element, const std::string& value) {
    return accessibility.setAttribute(element, kValue, value);
}

bool writeSelectedRange(Accessibility& accessibility, AccessibilityElement element, TextRange range) {
    return accessibility.setAttribute(element, kSelectedRange, range);
}

bool writeCaret(Accessibility& accessibility, AccessibilityElement element, std::int64_t location) {
    return writeSelectedRange(accessibility, element, TextRange{location, 0});
}

}  // namespace orv::focusedfield
