#include "Input/AppRules.hpp"

#include "Settings/BuiltInAppRules.hpp"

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

bool AppRules::shouldSkipCurrentContext() {
    return isSecureInputActive() || cachedSecureTextField() || cachedFullScreen() || isFrontmostDisabled();
}

std::optional<std::string> AppRules::frontmostBundleID() const {
    return collaborators_.frontmostApplication.bundleIdentifier();
}

bool AppRules::isSecureInputActive() const {
    return collaborators_.secureEventInput.isEnabled();
}

bool AppRules::cachedSecureTextField() {
    return cachedAnswer(secureFieldCache_, kSecureFieldLifetime, kPlainFieldLifetime,
                        [this] { return collaborators_.accessibility.isSecureTextFieldFocused(kMessagingTimeout); });
}

bool AppRules::cachedFullScreen() {
    return cachedAnswer(fullscreenCache_, kFullScreenLifetime, kFullScreenLifetime,
                        [this] { return collaborators_.accessibility.isFocusedWindowFullScreen(kMessagingTimeout); });
}

void AppRules::invalidateNegativeSecureFieldCache() {
    if (secureFieldCache_ && !secureFieldCache_->value) {
        secureFieldCache_.reset();
    }
}

bool AppRules::isFrontmostDisabled() const {
    const std::optional<std::string> bundleID = frontmostBundleID();
    return bundleID && isDisabledApplication(*bundleID);
}

bool AppRules::isDisabledApplication(const std::string& bundleID) const {
    return BuiltInAppRules::effectiveBlacklist(collaborators_.userBlacklist(), collaborators_.removedDefaultBlacklist())
        .contains(bundleID);
}

bool AppRules::cachedAnswer(std::optional<CacheEntry>& cache, MonotonicDuration positiveLifetime,
                            MonotonicDuration negativeLifetime, const std::function<std::optional<bool>()>& query) {
    const MonotonicInstant now = collaborators_.clock.now();
    if (cache && now - cache->at < (cache->value ? positiveLifetime : negativeLifetime)) {
        return cache->value;
    }
    // A question that went unanswered counts as "no": correction goes on rather than stopping for good.
    cache = CacheEntry{query().value_or(false), now};
    return cache->value;
}

}  // namespace orv
