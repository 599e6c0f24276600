#pragma once

#include "Stats/AchievementCatalog.hpp"
#include "Stats/CorrectionStatsRecords.hpp"
#include "Support/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class LocalizedBundle;

// What the Achievements page shows, worked out from the snapshot's unlocks. Texts that a kit component looks
// up itself stay English; every other text is ready to show. Times are seconds since 1970.

// The badges the program has; the header and the summary say "of" this many.
inline constexpr int kAchievementBadgeTotal = 41;

// How long ago an achievement was unlocked: "just now" within the hour, then hours, then days in the plural
// form the count takes. A time in the future reads "just now".
std::string relativeUnlockText(TimeInterval unlockedAt, TimeInterval now, const LocalizedBundle& texts, bool russianUI);

// A cell's status line. Achievements granted all at once when the statistics were first checked carry a
// placeholder time, not the time they were earned, so they read "Unlocked" without an age.
std::string achievementStatusText(const std::optional<AchievementUnlock>& unlock, TimeInterval now,
                                  const LocalizedBundle& texts, bool russianUI);

// Unlocked out of a total, "7/41", as the header badge and each category's title show it.
std::string countOfTotalText(std::int64_t unlockedCount, std::int64_t total);

// The category's title in English, the key of its translation.
std::string_view achievementCategoryTitle(AchievementCategory category);

struct AchievementCellModel {
    AchievementDescriptor descriptor;
    std::optional<AchievementUnlock> unlock;

    bool operator==(const AchievementCellModel&) const = default;
};

struct AchievementSectionModel {
    AchievementCategory category = AchievementCategory::volume;
    std::int64_t unlockedCount = 0;
    std::int64_t total = 0;
    std::vector<AchievementCellModel> cells;  // unlocked first, then locked, each in catalog order

    bool operator==(const AchievementSectionModel&) const = default;
};

// Every category in page order, also those without unlocks. Unlocks the catalog does not know show in none.
std::vector<AchievementSectionModel> achievementSections(const std::vector<AchievementUnlock>& unlocked);

// The latest unlock's row: its symbol and the key its title is looked up under. An id the catalog does not
// know shows the rosette and is looked up as it stands.
struct LatestUnlockLook {
    std::string symbol;
    std::string titleKey;

    bool operator==(const LatestUnlockLook&) const = default;
};

LatestUnlockLook latestUnlockLook(const AchievementUnlock& unlock);

// What the summary's right half says when there is no recent unlock to show, in English; nothing when there
// is one.
struct EmptyAchievementSummaryText {
    std::string_view title;
    std::string_view message;

    bool operator==(const EmptyAchievementSummaryText&) const = default;
};

std::optional<EmptyAchievementSummaryText> emptyAchievementSummary(std::size_t unlockedCount, std::size_t recentCount);

}  // namespace orv
