#pragma once

#include "Engine/AppContextRules.hpp"
#include "Platform/Accessibility.hpp"
#include "Platform/FrontmostApplication.hpp"
#include "Platform/SecureEventInput.hpp"
#include "Support/MonotonicClock.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace orv {

// Where correction must stay away right now: secure keyboard input, a password field, a full-screen window
// or an application where correction is off. Asked on every keystroke, so the two Accessibility answers
// are cached briefly. Main thread only.
class AppRules final : public AppContextRules {
public:
    using IdentifiersProvider = std::function<std::set<std::string>()>;

    struct Collaborators {
        IdentifiersProvider userBlacklist;
        IdentifiersProvider removedDefaultBlacklist;
        const FrontmostApplication& frontmostApplication;
        const SecureEventInput& secureEventInput;
        Accessibility& accessibility;
        // Cache ages are intervals: a wall clock set back must not keep an answer alive.
        const MonotonicClock& clock;
        // Moves whenever the two lists may have changed, so that they are read again only then; without it, or
        // while it answers none, they are read for every question.
        std::function<std::optional<std::uint64_t>()> listsChangeCount = nullptr;
    };

    explicit AppRules(Collaborators collaborators) : collaborators_(std::move(collaborators)) {}

    // While it lives, the context is read at the first question and every later one gets that answer: the handling
    // of one key asks from several places, and nothing it does in between changes the context.
    class KeyReading {
    public:
        explicit KeyReading(AppRules& rules) : rules_(rules), enclosing_(rules.keyReading_) {
            rules.keyReading_ = Reading{};
        }
        ~KeyReading() { rules_.keyReading_ = enclosing_; }
        KeyReading(const KeyReading&) = delete;
        KeyReading& operator=(const KeyReading&) = delete;

    private:
        AppRules& rules_;
        std::optional<std::optional<bool>> enclosing_;
    };

    // Secure input, then the secure field, then full screen, then the disabled applications; the first
    // that holds ends the check. Inside a KeyReading, the reading's answer.
    bool shouldSkipCurrentContext() override;
    std::optional<std::string> frontmostBundleID() const override;

    // The single checks, for callers that must tell the reasons apart.
    bool isSecureInputActive() const;
    bool cachedSecureTextField();
    bool cachedFullScreen();
    // Whether correction is off in that application: the built-in list as the user edited it, and the user's own.
    bool isDisabledApplication(const std::string& bundleID) const;
    // Whether correction is off in any of the built-in code editors.
    bool isAnyCodeEditorDisabled() const;

    // Whether the focused field is still being asked for, so that "not a secure field" is no answer yet.
    bool isSecureFieldAnswerPending();
    // Whether a password field can be told from a plain one at all; where it cannot, any field may be one.
    bool arePasswordFieldsRecognised();

    // Forgets a cached "not a secure field" so that focusing a password field is noticed at the next key.
    // A cached "secure field" stays.
    void invalidateNegativeSecureFieldCache();

    // The two Accessibility questions, asked afresh. Whatever goes wrong (no permission, nothing focused,
    // no answer in time, a value of another type) reads as "no".
    bool isSecureTextFieldFocused();
    bool isFocusedWindowFullScreen();

    // One attribute of an element read as a flag; none when the read fails or the value is not a flag.
    static std::optional<bool> boolAttribute(Accessibility& accessibility, std::string_view name,
                                             AccessibilityElement element);

private:
    struct CacheEntry {
        bool value;
        MonotonicInstant at;
    };
    struct DisabledLists {
        std::set<std::string> user;
        std::set<std::string> removedDefaults;
        std::optional<std::uint64_t> changeCount;
        bool anyCodeEditor = false;
        // Whether the application in front is disabled, asked at every key: answered again only once another
        // may have come to the front, at the front application's count of changes kept here.
        std::optional<std::uint64_t> frontAnsweredAt = std::nullopt;
        bool frontDisabled = false;
    };

    bool isFrontmostDisabled() const;
    // The two lists as last read, read again when they may have changed.
    DisabledLists& disabledLists() const;
    // The cached answer while it is younger than its lifetime, else a fresh one from the query, stored. The query is
    // called directly: asked at every key, it is not wrapped for the call.
    template <class Query>
    bool cachedAnswer(std::optional<CacheEntry>& cache, MonotonicDuration positiveLifetime,
                      MonotonicDuration negativeLifetime, const Query& query);
    // An element-valued attribute; none when the read fails or the value is not an element.
    std::optional<AccessibilityElement> elementAttribute(AccessibilityElement element, std::string_view name);
    // Made once, with the time-out that then bounds every request of the program.
    AccessibilityElement systemWideElement();

    // The answer inside a KeyReading, none until its first question; none at all outside one.
    using Reading = std::optional<bool>;
    bool readContext();

    Collaborators collaborators_;
    std::optional<Reading> keyReading_;
    std::optional<CacheEntry> secureFieldCache_;
    std::optional<CacheEntry> fullscreenCache_;
    std::optional<AccessibilityElement> systemWide_;
    // Asked for on every key: kept, so that a key copies no list.
    mutable std::optional<DisabledLists> disabledLists_;
};

}  // namespace orv
