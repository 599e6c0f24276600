#include "UI/Statistics/AchievementsPageRules.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "Settings/PluralNouns.hpp"
#include "Stats/CorrectionStats.hpp"
#include "UI/Statistics/ImpactMetrics.hpp"

#include <algorithm>
#include <map>

namespace orv {
namespace {

constexpr TimeInterval kSecondsPerHour = 3600;
constexpr TimeInterval kSecondsPerDay = 86400;

}  // namespace

std::string relativeUnlockText(TimeInterval unlockedAt, TimeInterval now, const LocalizedBundle& texts,
                               bool russianUI) {
    const TimeInterval elapsed = now - unlockedAt;
    if (!(elapsed >= kSecondsPerHour)) {
        return texts.localizedString("just now");
    }
    if (elapsed < kSecondsPerDay) {
        const auto hours = static_cast<std::int64_t>(elapsed / kSecondsPerHour);
        return ImpactMetrics::countPhrase(texts.localizedString("%dh ago"), hours);
    }
    const auto days = static_cast<std::int64_t>(std::min(elapsed / kSecondsPerDay, 1.0e15));
    return ImpactMetrics::countPhrase(texts.localizedString("%d %@ ago"), days, PluralNouns::daysAgo(days, russianUI));
}

std::string achievementStatusText(const std::optional<AchievementUnlock>& unlock, TimeInterval now,
                                  const LocalizedBundle& texts, bool russianUI) {
    if (!unlock) {
        return texts.localizedString("Locked");
    }
    if (unlock->unlockedAt <= CorrectionStats::backfillUnlockTime) {
        return texts.localizedString("Unlocked");
    }
    // A translation is never handed to printf; its "%@" takes the age.
    std::string text = texts.localizedString("Unlocked %@");
    if (const std::size_t at = text.find("%@"); at != std::string::npos) {
        text.replace(at, 2, relativeUnlockText(unlock->unlockedAt, now, texts, russianUI));
    }
    return text;
}

std::string countOfTotalText(std::int64_t unlockedCount, std::int64_t total) {
    return std::to_string(unlockedCount) + "/" + std::to_string(total);
}

std::string_view achievementCategoryTitle(AchievementCategory category) {
    switch (category) {
        case AchievementCategory::volume: return "Corrections";
        case AchievementCategory::time: return "Time saved";
        case AchievementCategory::streaks: return "Streaks";
        case AchievementCategory::speed: return "Typing speed";
        case AchievementCategory::mastery: return "Mastery";
        case AchievementCategory::quirky: return "Quirky";
        case AchievementCategory::anniversary: return "Anniversaries";
    }
    return "Corrections";
}

std::vector<AchievementSectionModel> achievementSections(const std::vector<AchievementUnlock>& unlocked) {
    std::map<std::string, AchievementUnlock, std::less<>> byID;
    for (const AchievementUnlock& unlock : unlocked) {
        byID.emplace(unlock.id, unlock);
    }
    std::vector<AchievementSectionModel> sections;
    for (const AchievementCategory category : kAllAchievementCategories) {
        AchievementSectionModel section;
        section.category = category;
        for (const AchievementDescriptor& descriptor : AchievementCatalog::rows(category, byID)) {
            const auto found = byID.find(descriptor.id);
            std::optional<AchievementUnlock> unlock;
            if (found != byID.end()) {
                unlock = found->second;
                ++section.unlockedCount;
            }
            section.cells.push_back({descriptor, std::move(unlock)});
        }
        section.total = static_cast<std::int64_t>(section.cells.size());
        sections.push_back(std::move(section));
    }
    return sections;
}

LatestUnlockLook latestUnlockLook(const AchievementUnlock& unlock) {
    if (const std::optional<AchievementDescriptor> descriptor = AchievementCatalog::descriptor(unlock.id)) {
        return {descriptor->icon, descriptor->titleKey};
    }
    return {"rosette", unlock.id};
}

std::optional<EmptyAchievementSummaryText> emptyAchievementSummary(std::size_t unlockedCount, std::size_t recentCount) {
    if (recentCount > 0) {
        return std::nullopt;
    }
    if (unlockedCount == 0) {
        return EmptyAchievementSummaryText{"No achievements unlocked yet",
                                           "Make a few corrections and the first badges will appear here."};
    }
    return EmptyAchievementSummaryText{"No recent unlocks", "New achievements will appear here as they unlock."};
}

}  // namespace orv
