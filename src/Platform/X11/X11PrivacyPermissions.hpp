#pragma once

#include "Platform/PrivacyPermissions.hpp"

namespace orv {

// An X11 client may watch and post keys without anyone's leave, so every access is granted and nothing
// prompts.
class X11PrivacyPermissions final : public PrivacyPermissions {
public:
    AccessibilityReadResult readSystemWideRole() override { return AccessibilityReadResult::success; }
    bool isProcessTrusted(bool) override { return true; }
    PrivacyAccess listenEventAccess() override { return PrivacyAccess::granted; }
    bool requestListenEventAccess() override { return true; }
};

}  // namespace orv
