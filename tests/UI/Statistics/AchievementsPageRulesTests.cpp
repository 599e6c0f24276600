#include "UI/Statistics/AchievementsPageRules.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/UILocale.hpp"
#include "Stats/CorrectionStats.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr TimeInterval kUnlockNow = 1797163200.0;

// The program's own string tables, in the language a case asks for.
class AchievementsPageRulesTest : public ::testing::Test {
protected:
    const LocalizedBundle& in(const std::string& language) {
        defaults_.set(kUILanguageKey, language);
        return texts_;
    }

    InMemoryUserDefaults defaults_;
    LocalizedBundle texts_{Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; }};
};

TEST_F(AchievementsPageRulesTest, AgesCountHoursThenDaysInEachLanguagesPluralForms) {
    struct Case {
        TimeInterval secondsAgo;
        const char* english;
        const char* russian;
    };
    const std::vector<Case> cases = {
        {-120, "just now", "только что"},
        {0, "just now", "только что"},
        {59 * 60, "just now", "только что"},
        {3600, "1h ago", "1 ч назад"},
        {86399, "23h ago", "23 ч назад"},
        {86400, "1 day ago", "1 день назад"},
        {2 * 86400 + 5, "2 days ago", "2 дня назад"},
        {5 * 86400, "5 days ago", "5 дней назад"},
        {11 * 86400, "11 days ago", "11 дней назад"},
        {21 * 86400, "21 days ago", "21 день назад"},
        // No weeks or months: a year shows as days.
        {400 * 86400, "400 days ago", "400 дней назад"},
        {std::numeric_limits<double>::quiet_NaN(), "just now", "только что"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(relativeUnlockText(kUnlockNow - c.secondsAgo, kUnlockNow, in("en"), false), c.english)
            << c.secondsAgo;
        EXPECT_EQ(relativeUnlockText(kUnlockNow - c.secondsAgo, kUnlockNow, in("ru"), true), c.russian) << c.secondsAgo;
    }
}

TEST_F(AchievementsPageRulesTest, BulkGrantedUnlocksReadUnlockedWithoutAnAge) {
    struct Case {
        std::optional<AchievementUnlock> unlock;
        const char* english;
        const char* russian;
    };
    const std::vector<Case> cases = {
        {std::nullopt, "Locked", "Закрыто"},
        // The first check grants everything already earned at once, at the placeholder time, not when it was
        // earned: some 20,800 days before now.
        {AchievementUnlock{"first_fix", CorrectionStats::backfillUnlockTime, std::nullopt}, "Unlocked", "Получено"},
        {AchievementUnlock{"first_fix", 0, std::nullopt}, "Unlocked", "Получено"},
        {AchievementUnlock{"first_fix", kUnlockNow - 3 * 86400, std::nullopt}, "Unlocked 3 days ago",
         "Получено 3 дня назад"},
        {AchievementUnlock{"first_fix", kUnlockNow - 600, std::nullopt}, "Unlocked just now", "Получено только что"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(achievementStatusText(c.unlock, kUnlockNow, in("en"), false), c.english);
        EXPECT_EQ(achievementStatusText(c.unlock, kUnlockNow, in("ru"), true), c.russian);
    }
}

TEST(AchievementsPageSections, EveryCategoryListsItsUnlockedAchievementsFirstInCatalogOrder) {
    const std::vector<AchievementUnlock> unlocks = {
        {"corrections_1k", kUnlockNow, std::nullopt},
        {"first_fix", 1.0, std::nullopt},
        {"wpm_60", kUnlockNow, std::nullopt},
        {"wpm_80", kUnlockNow, std::nullopt},
        {"wpm_100", kUnlockNow, std::nullopt},
        {"wpm_personal_best", kUnlockNow, std::nullopt},
        // Not in the catalog: counted in the page's header, shown in no section.
        {"retired_badge", kUnlockNow, std::nullopt},
    };
    const std::vector<AchievementSectionModel> sections = achievementSections(unlocks);

    ASSERT_EQ(sections.size(), kAllAchievementCategories.size());
    std::int64_t total = 0;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i].category, kAllAchievementCategories[i]);
        EXPECT_EQ(sections[i].total, static_cast<std::int64_t>(sections[i].cells.size()));
        total += sections[i].total;
    }
    EXPECT_EQ(total, kAchievementBadgeTotal);

    const AchievementSectionModel& volume = sections[0];
    EXPECT_EQ(volume.unlockedCount, 2);
    std::vector<std::string> order;
    for (const AchievementCellModel& cell : volume.cells) {
        order.push_back(cell.descriptor.id + (cell.unlock ? "+" : ""));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first_fix+", "corrections_1k+", "corrections_100", "corrections_10k",
                                               "corrections_50k"}));

    const AchievementSectionModel& speed = sections[3];
    EXPECT_EQ(countOfTotalText(speed.unlockedCount, speed.total), "4/4");
    EXPECT_EQ(countOfTotalText(sections[6].unlockedCount, sections[6].total), "0/2");
}

TEST(AchievementsPageSummary, SaysWhyNoLatestUnlockIsShown) {
    EXPECT_EQ(emptyAchievementSummary(0, 0)->title, "No achievements unlocked yet");
    // Unlocks granted in bulk have no real time, so none of them is a recent unlock.
    EXPECT_EQ(emptyAchievementSummary(6, 0)->title, "No recent unlocks");
    EXPECT_FALSE(emptyAchievementSummary(6, 1).has_value());

    EXPECT_EQ(latestUnlockLook({"night_owl", kUnlockNow, std::nullopt}),
              (LatestUnlockLook{"moon.stars", "achievement.night_owl.title"}));
    EXPECT_EQ(latestUnlockLook({"retired_badge", kUnlockNow, std::nullopt}),
              (LatestUnlockLook{"rosette", "retired_badge"}));
}

}  // namespace
}  // namespace orv
