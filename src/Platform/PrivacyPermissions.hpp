#pragma once

namespace orv {

// What the system answers when asked whether the program may use a privacy-guarded service.
enum class PrivacyAccess { granted, denied, undecided };

// The outcome of reading an attribute of the system-wide accessibility element. Only `apiDisabled` says
// that the program is refused; the other failures come from the element itself.
enum class AccessibilityReadResult { success, apiDisabled, cannotComplete, failure };

// The system's privacy services that guard text insertion (Accessibility) and key event monitoring
// (Input Monitoring, the "listen event" access). Main thread only.
class PrivacyPermissions {
public:
    virtual ~PrivacyPermissions() = default;

    // Reads the role of the system-wide accessibility element. Never prompts.
    virtual AccessibilityReadResult readSystemWideRole() = 0;
    // Whether the system trusts the program with Accessibility. With `prompt`, an untrusted program makes
    // the system show its prompt that leads to the Accessibility pane.
    virtual bool isProcessTrusted(bool prompt) = 0;

    // The current listen-event access. Never prompts.
    virtual PrivacyAccess listenEventAccess() = 0;
    // Asks for listen-event access; the system prompts only while the access is undecided. True when
    // access is granted.
    virtual bool requestListenEventAccess() = 0;
};

}  // namespace orv
