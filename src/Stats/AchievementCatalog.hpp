#pragma once

#include "Support/EnumStrings.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The groups the Achievements page draws, in the order it draws them.
enum class AchievementCategory { volume, time, streaks, speed, mastery, quirky, anniversary };

inline constexpr std::array<AchievementCategory, 7> kAllAchievementCategories = {
    AchievementCategory::volume, AchievementCategory::time,    AchievementCategory::streaks,
    AchievementCategory::speed,  AchievementCategory::mastery, AchievementCategory::quirky,
    AchievementCategory::anniversary};

// The raw value is the case name; reading it back is exact and case-sensitive.
std::string_view toString(AchievementCategory category);
template <>
std::optional<AchievementCategory> fromString<AchievementCategory>(std::string_view text);

// One achievement as the screens show it. The id is also the key of its unlock in the statistics; the two
// keys name its texts in the string tables.
struct AchievementDescriptor {
    std::string id;
    std::string titleKey;
    std::string criterionKey;
    AchievementCategory category = AchievementCategory::volume;
    std::string icon;  // a system symbol name

    bool operator==(const AchievementDescriptor&) const = default;
};

// The fixed list of every achievement: each category's together, categories in enumeration order.
struct AchievementCatalog {
    static const std::vector<AchievementDescriptor>& all();

    // Exact, case-sensitive match on the id.
    static std::optional<AchievementDescriptor> descriptor(std::string_view id);
    static bool contains(std::string_view id);

    // In catalog order.
    static std::vector<AchievementDescriptor> descriptors(AchievementCategory category);

    // The category's unlocked achievements first, then the rest, each part in catalog order. `unlocks` is any
    // map keyed by achievement id; only its keys matter.
    template <class UnlockMap>
    static std::vector<AchievementDescriptor> rows(AchievementCategory category, const UnlockMap& unlocks) {
        std::vector<AchievementDescriptor> listed = descriptors(category);
        std::stable_partition(listed.begin(), listed.end(),
                              [&unlocks](const AchievementDescriptor& item) { return unlocks.contains(item.id); });
        return listed;
    }
};

}  // namespace orv
