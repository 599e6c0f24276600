#pragma once

#include "Settings/AutoMode.hpp"

#include <map>
#include <set>
#include <string>

namespace orv {

// The user's per-application correction modes; the engine holds the profiles store through this.
class AppProfilesProviding {
public:
    virtual ~AppProfilesProviding() = default;

    // Bundle identifier to mode.
    virtual std::map<std::string, AutoMode> profiles() const = 0;
    // The built-in profiles the user removed.
    virtual std::set<std::string> removedDefaultProfiles() const = 0;
};

}  // namespace orv
