#pragma once

#include "Stats/CorrectionStatsRecords.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace orv {

// Whether one application is typed mostly in one layout, so that making it the application's default layout
// is worth offering.
struct AppLayoutSuggestionEngine {
    // The application with the most fixes among those with at least 20 fixes, at least 0.8 of them one way,
    // on at least 5 days, the latest within 30 days of now (seconds since 1970); never one that is in either
    // exclusion set, dismissed, already has a stored layout, or was snoozed and has not gained 10 fixes since.
    static std::optional<AppLayoutSuggestion> suggestions(const std::map<std::string, AppCorrectionStat>& stats,
                                                          const std::map<std::string, SuggestedLayout>& layoutDefaults,
                                                          const std::set<std::string>& dismissed,
                                                          const std::map<std::string, std::int64_t>& snoozed,
                                                          const std::set<std::string>& defaultBlacklist,
                                                          const std::set<std::string>& codeEditors, TimeInterval now);
};

}  // namespace orv
