#pragma once

#include <optional>
#include <string>

namespace orv {

// What the engine asks of the per-application rules: whether to leave the current typing context alone
// (secure input, a secure text field, a full-screen window, an excluded application) and which application
// is in front.
class AppContextRules {
public:
    virtual ~AppContextRules() = default;

    virtual bool shouldSkipCurrentContext() = 0;
    virtual std::optional<std::string> frontmostBundleID() const = 0;
};

}  // namespace orv
