#pragma once

#include "Engine/AppContextRules.hpp"
#include "Input/AppRules.hpp"

#include <optional>
#include <string>

namespace orv {

// Where automatic correction stays away: wherever the per-application rules say, and in every field while a
// password field cannot be told from a plain one, since any of them may be one. Nothing typed there is corrected,
// counted or learned. The manual commands ask the rules themselves, so the user can still fix a word there.
class AutomaticCorrectionRules final : public AppContextRules {
public:
    // The rules outlive these.
    explicit AutomaticCorrectionRules(AppRules& rules) : rules_(rules) {}

    bool shouldSkipCurrentContext() override {
        return rules_.shouldSkipCurrentContext() || !rules_.arePasswordFieldsRecognised();
    }
    std::optional<std::string> frontmostBundleID() const override { return rules_.frontmostBundleID(); }

private:
    AppRules& rules_;
};

}  // namespace orv
