#include "Platform/Sim/SimAccessibility.hpp"

#include "Platform/Sim/SimKeyHandling.hpp"

#include <algorithm>

namespace orv {

namespace {

constexpr AccessibilityElement kSystemWide{1};

std::optional<AccessibilityValue> text(std::string_view value) {
    return AccessibilityValue(std::string(value));
}

}  // namespace

AccessibilityElement SimAccessibility::systemWide() {
    return kSystemWide;
}

std::optional<AccessibilityElement> SimAccessibility::frontmostApplication() {
    const SimApplication* application = desktop_.applications.frontmost();
    if (!application) {
        return std::nullopt;
    }
    return handle({ElementKind::application, application->bundleIdentifier});
}

void SimAccessibility::setMessagingTimeout(AccessibilityElement element, TimeInterval seconds) {
    if (seconds > 0) {
        timeouts_[element.id] = seconds;
    } else {
        timeouts_.erase(element.id);
    }
}

std::optional<AccessibilityValue> SimAccessibility::attribute(AccessibilityElement element, std::string_view name) {
    const std::optional<Target> target = answering(element, RequestKind::read, name);
    if (!target) {
        return std::nullopt;
    }
    switch (target->ref.kind) {
        case ElementKind::systemWide:
            return name == "AXFocusedUIElement" ? focusedFieldOf(target->application) : std::nullopt;
        case ElementKind::application:
            if (name == "AXFocusedUIElement") {
                return focusedFieldOf(target->application);
            }
            if (name == "AXFocusedWindow") {
                return handle({ElementKind::window, target->ref.bundleIdentifier});
            }
            if (name == "AXMenuBar" && target->application->menuBar) {
                return handle({ElementKind::menuBar, target->ref.bundleIdentifier});
            }
            return name == "AXRole" ? text("AXApplication") : std::nullopt;
        case ElementKind::window:
            if (name == "AXFullScreen") {
                return target->application->focusedWindowFullScreen;
            }
            return name == "AXRole" ? text("AXWindow") : std::nullopt;
        case ElementKind::field:
            // What kind of field has the focus is what is on its way.
            if (focusBeingLookedUp_ && name == "AXSubrole") {
                return std::nullopt;
            }
            return fieldAttribute(*target->field, name);
        case ElementKind::menuBar:
        case ElementKind::menuItem: return menuAttribute(*target, name);
    }
    return std::nullopt;
}

std::optional<bool> SimAccessibility::isAttributeSettable(AccessibilityElement element, std::string_view name) {
    const std::optional<Target> target = answering(element, RequestKind::settableQuery, name);
    if (!target) {
        return std::nullopt;
    }
    if (!target->field) {
        return false;
    }
    return (name == "AXValue" && target->field->valueSettable) || name == "AXSelectedTextRange";
}

bool SimAccessibility::setAttribute(AccessibilityElement element, std::string_view name,
                                    const AccessibilityValue& value) {
    const std::optional<Target> target = answering(element, RequestKind::write, name);
    if (!target || !target->field) {
        return false;
    }
    if (name == "AXValue") {
        return writeValue(*target, value);
    }
    const TextRange* range = std::get_if<TextRange>(&value);
    return name == "AXSelectedTextRange" && range && target->field->acceptsSelectionWrites &&
           target->field->select(*range);
}

bool SimAccessibility::performAction(AccessibilityElement element, std::string_view action) {
    const std::optional<Target> target = answering(element, RequestKind::action, action);
    if (!target || !target->menuItem || action != "AXPress") {
        return false;
    }
    const SimMenuItem& item = *target->menuItem;
    if (item.pressFails || item.enabled == false) {
        return false;
    }
    performEditCommand(item.command, *target->application, desktop_.pasteboard);
    return true;
}

bool SimAccessibility::writeValue(const Target& target, const AccessibilityValue& value) {
    const std::string* written = std::get_if<std::string>(&value);
    SimTextField& field = *target.field;
    if (!written || !field.valueSettable) {
        return false;
    }
    switch (field.valueWrite) {
        case SimValueWrite::applies: field.setValue(*written); return true;
        case SimValueWrite::refuses: return false;
        case SimValueWrite::ignores: return true;
        case SimValueWrite::appliesLate:
            scheduler_.schedule(field.lateWriteDelay,
                                [this, alive = std::weak_ptr(alive_), ref = target.ref, written = *written] {
                                    if (!alive.lock()) {
                                        return;
                                    }
                                    if (const std::optional<Target> late = resolve(ref)) {
                                        late->field->setValue(written);
                                    }
                                });
            return true;
    }
    return false;
}

AccessibilityElement SimAccessibility::handle(ElementRef ref) {
    auto found = std::ranges::find(elements_, ref);
    if (found == elements_.end()) {
        elements_.push_back(std::move(ref));
        found = elements_.end() - 1;
    }
    return {static_cast<std::uint64_t>(found - elements_.begin()) + 1};
}

std::optional<SimAccessibility::Target> SimAccessibility::answering(AccessibilityElement element, RequestKind kind,
                                                                    std::string_view name) {
    if (element.id == 0 || element.id > elements_.size()) {
        return std::nullopt;
    }
    const ElementRef& ref = elements_[element.id - 1];
    const TimeInterval timeout = timeoutOf(element);
    requests_.push_back({ref.kind, kind, std::string(name), timeout});
    if (permissions_.accessibility() != PrivacyAccess::granted) {
        return std::nullopt;
    }
    std::optional<Target> target = resolve(ref);
    if (target && target->application && target->application->accessibilityResponseTime > timeout) {
        return std::nullopt;
    }
    return target;
}

std::optional<SimAccessibility::Target> SimAccessibility::resolve(const ElementRef& ref) {
    if (ref.kind == ElementKind::systemWide) {
        return Target{ref, desktop_.applications.frontmost()};
    }
    SimApplication* application = desktop_.applications.find(ref.bundleIdentifier);
    if (!application) {
        return std::nullopt;
    }
    switch (ref.kind) {
        case ElementKind::systemWide:
        case ElementKind::application:
        case ElementKind::window: return Target{ref, application};
        case ElementKind::field: {
            SimTextField* field = application->field(ref.fieldIdentity);
            return field ? std::optional<Target>(Target{ref, application, field}) : std::nullopt;
        }
        case ElementKind::menuBar:
        case ElementKind::menuItem: {
            SimMenuItem* item = application->menuBar ? &*application->menuBar : nullptr;
            for (std::size_t index : ref.menuPath) {
                item = item && index < item->children.size() ? &item->children[index] : nullptr;
            }
            return item ? std::optional<Target>(Target{ref, application, nullptr, item}) : std::nullopt;
        }
    }
    return std::nullopt;
}

TimeInterval SimAccessibility::timeoutOf(AccessibilityElement element) const {
    auto found = timeouts_.find(element.id);
    if (found == timeouts_.end()) {
        found = timeouts_.find(kSystemWide.id);
    }
    return found == timeouts_.end() ? kSystemMessagingTimeout : found->second;
}

std::optional<AccessibilityValue> SimAccessibility::focusedFieldOf(SimApplication* application) {
    if (!application || !application->focusedField) {
        return std::nullopt;
    }
    return handle({ElementKind::field, application->bundleIdentifier, application->focusedField->identity});
}

std::optional<AccessibilityValue> SimAccessibility::menuAttribute(const Target& target, std::string_view name) {
    const SimMenuItem& item = *target.menuItem;
    if (name == "AXRole") {
        return text(item.role);
    }
    if (name == "AXTitle" && item.title) {
        return text(*item.title);
    }
    if (name == "AXEnabled" && item.enabled) {
        return *item.enabled;
    }
    if (name != "AXChildren") {
        return std::nullopt;
    }
    std::vector<AccessibilityElement> children;
    for (std::size_t index = 0; index < item.children.size(); ++index) {
        std::vector<std::size_t> path = target.ref.menuPath;
        path.push_back(index);
        children.push_back(handle({ElementKind::menuItem, target.ref.bundleIdentifier, 0, std::move(path)}));
    }
    return children;
}

std::optional<AccessibilityValue> SimAccessibility::fieldAttribute(const SimTextField& field, std::string_view name) {
    if (name == "AXValue") {
        return text(field.text);
    }
    if (name == "AXSelectedTextRange") {
        return field.reportedSelection();
    }
    if (name == "AXRole") {
        return text("AXTextField");
    }
    if (name == "AXSubrole" && field.secure) {
        return text("AXSecureTextField");
    }
    return std::nullopt;
}

}  // namespace orv
