#pragma once

#include "Input/AppRules.hpp"
#include "Platform/Sim/SimAccessibility.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimFrontmostApplication.hpp"
#include "Platform/Sim/SimSecureEventInput.hpp"
#include "Platform/Sim/SimTime.hpp"

#include <set>
#include <string>

namespace orv {

// The per-application rules over a simulated desktop, with the user's two lists of disabled applications.
struct AppRulesDesk {
    SimTime time;
    SimDesktop desktop;
    SimPrivacyPermissions permissions;
    SimFrontmostApplication frontmost{desktop.applications};
    SimSecureEventInput secureInput{desktop.applications};
    SimAccessibility accessibility{desktop, permissions, time.scheduler()};
    std::set<std::string> userBlacklist;
    std::set<std::string> removedDefaults;
    AppRules rules{{
        .userBlacklist = [this] { return userBlacklist; },
        .removedDefaultBlacklist = [this] { return removedDefaults; },
        .frontmostApplication = frontmost,
        .secureEventInput = secureInput,
        .accessibility = accessibility,
        .clock = time.monotonicClock(),
    }};
};

}  // namespace orv
