#include "Input/AppRules.hpp"

#include "Settings/BuiltInAppRules.hpp"

#include <algorithm>
#include <chrono>

namespace orv {
namespace {

using namespace std::chrono_literals;

// Each Accessibility request waits at most this long for the other application.
constexpr TimeInterval kMessagingTimeout = 0.05;
// A secure field stays secure for a while; a plain one may be left for a password field at any key, so
// "not secure" is trusted only briefly.
constexpr MonotonicDuration kSecureFieldLifetime = 500ms;
constexpr MonotonicDuration kPlainFieldLifetime = 30ms;
constexpr MonotonicDuration kFullScreenLifetime = 500ms;

}  // namespace

template <class Query>
bool AppRules::cachedAnswer(std::optional<CacheEntry>& cache, MonotonicDuration positiveLifetime,
                            MonotonicDuration negativeLifetime, const Query& query) {
    const MonotonicInstant now = collaborators_.clock.now();
    if (cache && now - cache->at < (cache->value ? positiveLifetime : negativeLifetime)) {
        return cache->value;
    }
    cache = CacheEntry{query(), now};
    return cache->value;
}

bool AppRules::shouldSkipCurrentContext() {
    if (!keyReading_) {
        return readContext();
    }
    if (!*keyReading_) {
        *keyReading_ = readContext();
    }
    return **keyReading_;
}

bool AppRules::readContext() {
    return isSecureInputActive() || cachedSecureTextField() || cachedFullScreen() || isFrontmostDisabled();
}

std::optional<std::string> AppRules::frontmostBundleID() const {
    return collaborators_.frontmostApplication.bundleIdentifier();
}

bool AppRules::isSecureInputActive() const {
    return collaborators_.secureEventInput.isEnabled();
}

bool AppRules::cachedSecureTextField() {
    const bool secure = cachedAnswer(secureFieldCache_, kSecureFieldLifetime, kPlainFieldLifetime,
                                     [this] { return isSecureTextFieldFocused(); });
    // "Plain" read while the focus is still being looked up only means nothing is known yet: kept, it would
    // outlive the answer that comes a moment later, and a password field would be corrected.
    if (!secure && isSecureFieldAnswerPending()) {
        secureFieldCache_.reset();
    }
    return secure;
}

bool AppRules::cachedFullScreen() {
    return cachedAnswer(fullscreenCache_, kFullScreenLifetime, kFullScreenLifetime,
                        [this] { return isFocusedWindowFullScreen(); });
}

void AppRules::invalidateNegativeSecureFieldCache() {
    if (secureFieldCache_ && !secureFieldCache_->value) {
        secureFieldCache_.reset();
    }
}

bool AppRules::isSecureFieldAnswerPending() {
    return collaborators_.accessibility.isFocusBeingLookedUp();
}

bool AppRules::arePasswordFieldsRecognised() {
    return collaborators_.accessibility.passwordFieldRecognition() == PasswordFieldRecognition::recognised;
}

bool AppRules::isSecureTextFieldFocused() {
    const std::optional<AccessibilityElement> focused = elementAttribute(systemWideElement(), "AXFocusedUIElement");
    if (!focused) {
        return false;
    }
    const std::optional<AccessibilityValue> subrole = collaborators_.accessibility.attribute(*focused, "AXSubrole");
    const std::string* name = subrole ? std::get_if<std::string>(&*subrole) : nullptr;
    return name && *name == "AXSecureTextField";
}

bool AppRules::isFocusedWindowFullScreen() {
    Accessibility& accessibility = collaborators_.accessibility;
    const std::optional<AccessibilityElement> application = accessibility.frontmostApplication();
    if (!application) {
        return false;
    }
    accessibility.setMessagingTimeout(*application, kMessagingTimeout);
    const std::optional<AccessibilityElement> window = elementAttribute(*application, "AXFocusedWindow");
    return window && boolAttribute(accessibility, "AXFullScreen", *window) == true;
}

std::optional<bool> AppRules::boolAttribute(Accessibility& accessibility, std::string_view name,
                                            AccessibilityElement element) {
    const std::optional<AccessibilityValue> value = accessibility.attribute(element, name);
    const bool* flag = value ? std::get_if<bool>(&*value) : nullptr;
    return flag ? std::optional<bool>(*flag) : std::nullopt;
}

std::optional<AccessibilityElement> AppRules::elementAttribute(AccessibilityElement element, std::string_view name) {
    const std::optional<AccessibilityValue> value = collaborators_.accessibility.attribute(element, name);
    const AccessibilityElement* found = value ? std::get_if<AccessibilityElement>(&*value) : nullptr;
    return found ? std::optional<AccessibilityElement>(*found) : std::nullopt;
}

AccessibilityElement AppRules::systemWideElement() {
    if (!systemWide_) {
        systemWide_ = collaborators_.accessibility.systemWide();
        collaborators_.accessibility.setMessagingTimeout(*systemWide_, kMessagingTimeout);
    }
    return *systemWide_;
}

bool AppRules::isFrontmostDisabled() const {
    DisabledLists& lists = disabledLists();
    const std::uint64_t frontChanges = collaborators_.frontmostApplication.changeCount();
    if (lists.frontAnsweredAt != frontChanges) {
        const std::optional<std::string> front = collaborators_.frontmostApplication.bundleIdentifier();
        lists.frontDisabled =
            front && BuiltInAppRules::isDisabledApplication(*front, lists.user, lists.removedDefaults);
        lists.frontAnsweredAt = frontChanges;
    }
    return lists.frontDisabled;
}

bool AppRules::isDisabledApplication(const std::string& bundleID) const {
    const DisabledLists& lists = disabledLists();
    return BuiltInAppRules::isDisabledApplication(bundleID, lists.user, lists.removedDefaults);
}

bool AppRules::isAnyCodeEditorDisabled() const {
    return disabledLists().anyCodeEditor;
}

AppRules::DisabledLists& AppRules::disabledLists() const {
    const std::optional<std::uint64_t> changeCount =
        collaborators_.listsChangeCount ? collaborators_.listsChangeCount() : std::nullopt;
    if (!disabledLists_ || !changeCount || disabledLists_->changeCount != changeCount) {
        DisabledLists lists{collaborators_.userBlacklist(), collaborators_.removedDefaultBlacklist(), changeCount};
        lists.anyCodeEditor = std::ranges::any_of(BuiltInAppRules::codeEditors(), [&lists](const std::string& editor) {
            return BuiltInAppRules::isDisabledApplication(editor, lists.user, lists.removedDefaults);
        });
        disabledLists_ = std::move(lists);
    }
    return *disabledLists_;
}

}  // namespace orv
