#pragma once

#include <string_view>

namespace orv {

// The user's answers to a per-application layout suggestion. An empty bundle identifier changes nothing.
class CorrectionStatsProviding {
public:
    virtual ~CorrectionStatsProviding() = default;

    // Never offered again.
    virtual void dismissAppLayoutSuggestion(std::string_view bundleID) = 0;
    // Offered again once the application has gained 10 more fixes.
    virtual void snoozeAppLayoutSuggestion(std::string_view bundleID) = 0;
    // The layout was stored as the application's default; its fix counts start again from 0.
    virtual void markAppLayoutSuggestionAccepted(std::string_view bundleID) = 0;
};

}  // namespace orv
