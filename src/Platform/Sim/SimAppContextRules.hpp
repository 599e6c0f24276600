#pragma once

#include "Engine/AppContextRules.hpp"
#include "Platform/Sim/SimApplications.hpp"

namespace orv {

// The frontmost application of the simulated desktop, for runs that need no per-application rules: no
// context is ever left alone.
class SimAppContextRules final : public AppContextRules {
public:
    explicit SimAppContextRules(const SimApplications& applications) : applications_(applications) {}

    bool shouldSkipCurrentContext() override { return false; }
    std::optional<std::string> frontmostBundleID() const override { return applications_.frontmostBundleIdentifier; }

private:
    const SimApplications& applications_;
};

}  // namespace orv
