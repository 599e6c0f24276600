#pragma once

#include "Platform/Accessibility.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimPrivacyPermissions.hpp"
#include "Support/Scheduler.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orv {

// The simulated applications' Accessibility trees: the system-wide element, each application, its focused
// window, its fields and its menus. As on the real system, nothing answers without the Accessibility
// permission, and an application slower than the element's messaging time-out gives no answer. Every
// request is recorded.
class SimAccessibility final : public Accessibility {
public:
    enum class ElementKind { systemWide, application, window, field, menuBar, menuItem };
    enum class RequestKind { read, settableQuery, write, action };
    struct Request {
        ElementKind element;
        RequestKind kind;
        std::string name;
        TimeInterval timeout;

        bool operator==(const Request&) const = default;
    };

    // The time-out of every element until the program sets one.
    static constexpr TimeInterval kSystemMessagingTimeout = 6;

    SimAccessibility(SimDesktop& desktop, const SimPrivacyPermissions& permissions, Scheduler& scheduler)
        : desktop_(desktop), permissions_(permissions), scheduler_(scheduler) {}

    const std::vector<Request>& requests() const { return requests_; }
    // For a long run that never reads them, such as a benchmark: the record would otherwise grow by every request.
    void forgetRequests() { requests_.clear(); }

    AccessibilityElement systemWide() override;
    std::optional<AccessibilityElement> frontmostApplication() override;
    // A time-out of zero or less puts the element back on the default.
    void setMessagingTimeout(AccessibilityElement element, TimeInterval seconds) override;

    std::optional<AccessibilityValue> attribute(AccessibilityElement element, std::string_view name) override;
    std::optional<bool> isAttributeSettable(AccessibilityElement element, std::string_view name) override;
    bool setAttribute(AccessibilityElement element, std::string_view name, const AccessibilityValue& value) override;
    bool performAction(AccessibilityElement element, std::string_view action) override;
    bool isFocusBeingLookedUp() override { return focusBeingLookedUp_; }
    // Scripts a backend that learns of the focus after its requests answered: until it is set back, the focus is
    // on its way, and no field tells it is a password field.
    void setFocusBeingLookedUp(bool lookingUp) { focusBeingLookedUp_ = lookingUp; }
    PasswordFieldRecognition passwordFieldRecognition() override { return recognition_; }
    Subscription observePasswordFieldRecognition(std::function<void()> changed) override {
        return recognitionChanged_.connect(std::move(changed));
    }
    // Scripts a desktop where password fields cannot be told from plain ones, or one where they can again.
    void setPasswordFieldRecognition(PasswordFieldRecognition recognition) {
        recognition_ = recognition;
        recognitionChanged_.send();
    }

private:
    // What a handle stands for; the same thing always gets the same handle.
    struct ElementRef {
        ElementRef(ElementKind kind = ElementKind::systemWide, std::string bundleIdentifier = {},
                   std::uint64_t fieldIdentity = 0, std::vector<std::size_t> menuPath = {})
            : kind(kind),
              bundleIdentifier(std::move(bundleIdentifier)),
              fieldIdentity(fieldIdentity),
              menuPath(std::move(menuPath)) {}

        ElementKind kind;
        std::string bundleIdentifier;
        std::uint64_t fieldIdentity;
        std::vector<std::size_t> menuPath;

        bool operator==(const ElementRef&) const = default;
    };
    // A request's element as it stands now.
    struct Target {
        ElementRef ref;
        // None only for the system-wide element with no application in front.
        SimApplication* application;
        SimTextField* field = nullptr;
        SimMenuItem* menuItem = nullptr;
    };

    AccessibilityElement handle(ElementRef ref);
    // The target when the request may be answered: permission, an element still there, an answer in time.
    std::optional<Target> answering(AccessibilityElement element, RequestKind kind, std::string_view name);
    std::optional<Target> resolve(const ElementRef& ref);
    TimeInterval timeoutOf(AccessibilityElement element) const;
    std::optional<AccessibilityValue> focusedFieldOf(SimApplication* application);
    static std::optional<AccessibilityValue> fieldAttribute(const SimTextField& field, std::string_view name);
    std::optional<AccessibilityValue> menuAttribute(const Target& target, std::string_view name);
    bool writeValue(const Target& target, const AccessibilityValue& value);

    SimDesktop& desktop_;
    const SimPrivacyPermissions& permissions_;
    Scheduler& scheduler_;
    // A handle's id is its place here, plus one; the system-wide element comes first.
    std::vector<ElementRef> elements_{ElementRef()};
    std::map<std::uint64_t, TimeInterval> timeouts_;
    std::vector<Request> requests_;
    bool focusBeingLookedUp_ = false;
    PasswordFieldRecognition recognition_ = PasswordFieldRecognition::recognised;
    Signal<> recognitionChanged_;
    // Held by late writes waiting on the scheduler, which may outlive this adapter.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orv
