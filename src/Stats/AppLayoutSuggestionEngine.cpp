#include "Stats/AppLayoutSuggestionEngine.hpp"

#include "Stats/SaturatingMath.hpp"

namespace orv {
namespace {

constexpr std::int64_t kMinimumFixes = 20;
constexpr double kMinimumDominantShare = 0.8;
constexpr std::size_t kMinimumActiveDays = 5;
constexpr TimeInterval kRecentSeconds = 30 * 24 * 3600;
constexpr std::int64_t kFixesToOfferAgain = 10;

}  // namespace

std::optional<AppLayoutSuggestion> AppLayoutSuggestionEngine::suggestions(
    const std::map<std::string, AppCorrectionStat>& stats, const std::map<std::string, SuggestedLayout>& layoutDefaults,
    const std::set<std::string>& dismissed, const std::map<std::string, std::int64_t>& snoozed,
    const std::set<std::string>& defaultBlacklist, const std::set<std::string>& codeEditors, TimeInterval now) {
    const AppCorrectionStat* best = nullptr;
    for (const auto& entry : stats) {
        const AppCorrectionStat& stat = entry.second;
        const std::string& bundleID = stat.bundleID;
        const std::int64_t total = stat.totalFixes();
        if (total < kMinimumFixes || stat.dominantShare() < kMinimumDominantShare ||
            stat.distinctActiveDays.size() < kMinimumActiveDays || now - stat.lastFixAt > kRecentSeconds ||
            defaultBlacklist.contains(bundleID) || codeEditors.contains(bundleID) || dismissed.contains(bundleID) ||
            layoutDefaults.contains(bundleID)) {
            continue;
        }
        if (const auto snooze = snoozed.find(bundleID);
            snooze != snoozed.end() && total < saturatingAdd(snooze->second, kFixesToOfferAgain)) {
            continue;
        }
        // The first of equals wins.
        if (best == nullptr || total > best->totalFixes()) {
            best = &stat;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    const std::int64_t total = best->totalFixes();
    return AppLayoutSuggestion{
        best->bundleID,
        best->appName.empty() ? best->bundleID : best->appName,
        total,
        static_cast<double>(best->enToRuFixes) / static_cast<double>(total) >= 0.5 ? SuggestedLayout::russian
                                                                                  : SuggestedLayout::english,
    };
}

}  // namespace orv
