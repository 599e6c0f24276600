#include "Stats/AchievementCatalog.hpp"

#include "Platform/Foundation/StringsTable.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace orv {
namespace {

std::vector<std::string> ids(const std::vector<AchievementDescriptor>& descriptors) {
    std::vector<std::string> result;
    for (const auto& item : descriptors) {
        result.push_back(item.id);
    }
    return result;
}

TEST(AchievementCategory, AllCasesInOrderAndOnlyExactRawValuesRead) {
    std::vector<std::string> raw;
    for (AchievementCategory category : kAllAchievementCategories) {
        raw.emplace_back(toString(category));
        EXPECT_EQ(fromString<AchievementCategory>(toString(category)), category);
    }
    EXPECT_EQ(raw, (std::vector<std::string>{"volume", "time", "streaks", "speed", "mastery", "quirky",
                                             "anniversary"}));
    for (const char* text : {"Volume", "VOLUME", "", " time", "time ", "streak", "anniversaries"}) {
        EXPECT_EQ(fromString<AchievementCategory>(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(AchievementCatalog, ListsEveryAchievementInOrderWithItsKeysAndSymbol) {
    using C = AchievementCategory;
    struct Row {
        const char* id;
        C category;
        const char* icon;
    };
    const Row expected[] = {
        {"first_fix", C::volume, "sparkles"},
        {"corrections_100", C::volume, "100.circle"},
        {"corrections_1k", C::volume, "circle.grid.3x3"},
        {"corrections_10k", C::volume, "square.grid.3x3.square"},
        {"corrections_50k", C::volume, "infinity"},
        {"keystrokes_1k", C::time, "keyboard"},
        {"keystrokes_10k", C::time, "hand.raised"},
        {"keystrokes_100k", C::time, "hands.and.sparkles"},
        {"time_30m", C::time, "clock"},
        {"time_1h", C::time, "clock.fill"},
        {"time_5h", C::time, "hourglass"},
        {"time_10h", C::time, "calendar.badge.clock"},
        {"time_1d", C::time, "calendar"},
        {"streak_7d", C::streaks, "flame"},
        {"streak_30d", C::streaks, "calendar.badge.checkmark"},
        {"streak_100d", C::streaks, "checkmark.seal"},
        {"streak_365d", C::streaks, "rosette"},
        {"weekly_streak_4", C::streaks, "calendar"},
        {"wpm_60", C::speed, "speedometer"},
        {"wpm_80", C::speed, "gauge.medium"},
        {"wpm_100", C::speed, "bolt.fill"},
        {"wpm_personal_best", C::speed, "chart.line.uptrend.xyaxis"},
        {"my_terms_10", C::mastery, "text.book.closed"},
        {"my_terms_100", C::mastery, "books.vertical"},
        {"learned_pairs_50", C::mastery, "brain.head.profile"},
        {"app_rule_first", C::mastery, "slider.horizontal.3"},
        {"app_rule_5", C::mastery, "rectangle.3.group"},
        {"mode_explorer", C::mastery, "wand.and.stars"},
        {"aggressive_first", C::mastery, "flame.fill"},
        {"undo_first", C::mastery, "arrow.uturn.backward.circle"},
        {"negative_pair_10", C::mastery, "checklist.checked"},
        {"polyglot", C::quirky, "globe"},
        {"night_owl", C::quirky, "moon.stars"},
        {"early_bird", C::quirky, "sunrise"},
        {"coffee_break", C::quirky, "cup.and.saucer"},
        {"slack_tamer", C::quirky, "bubble.left.and.bubble.right"},
        {"editor_immune", C::quirky, "chevron.left.slash.chevron.right"},
        {"weekend_warrior", C::quirky, "figure.walk"},
        {"marathon", C::quirky, "figure.run"},
        {"anniversary_1y", C::anniversary, "gift"},
        {"wrapped_year", C::anniversary, "star.circle"},
    };
    const auto& catalog = AchievementCatalog::all();
    ASSERT_EQ(catalog.size(), std::size(expected));
    std::set<std::string> seenIds;
    for (std::size_t i = 0; i < catalog.size(); ++i) {
        const std::string id = expected[i].id;
        const AchievementDescriptor want{id, "achievement." + id + ".title", "achievement." + id + ".criterion",
                                         expected[i].category, expected[i].icon};
        EXPECT_EQ(catalog[i], want) << "row " << i + 1;
        seenIds.insert(catalog[i].id);
    }
    EXPECT_EQ(seenIds.size(), catalog.size());
    EXPECT_EQ(catalog.front().titleKey, "achievement.first_fix.title");
    EXPECT_EQ(catalog.front().criterionKey, "achievement.first_fix.criterion");
}

TEST(AchievementCatalog, FindsADescriptorOnlyByItsExactId) {
    EXPECT_EQ(AchievementCatalog::descriptor("wrapped_year"), AchievementCatalog::all().back());
    EXPECT_EQ(AchievementCatalog::descriptor("first_fix"), AchievementCatalog::all().front());
    for (const char* id : {"Wrapped_year", "WRAPPED_YEAR", "", "wrapped_year ", "wrapped", "achievement.first_fix"}) {
        EXPECT_EQ(AchievementCatalog::descriptor(id), std::nullopt) << '"' << id << '"';
    }
}

TEST(AchievementCatalog, CategoriesPartitionTheCatalogInOrder) {
    const std::map<AchievementCategory, std::size_t> expectedSizes = {
        {AchievementCategory::volume, 5}, {AchievementCategory::time, 8},    {AchievementCategory::streaks, 5},
        {AchievementCategory::speed, 4},  {AchievementCategory::mastery, 9}, {AchievementCategory::quirky, 8},
        {AchievementCategory::anniversary, 2}};
    std::vector<AchievementDescriptor> joined;
    for (AchievementCategory category : kAllAchievementCategories) {
        const auto listed = AchievementCatalog::descriptors(category);
        EXPECT_EQ(listed.size(), expectedSizes.at(category)) << toString(category);
        joined.insert(joined.end(), listed.begin(), listed.end());
    }
    EXPECT_EQ(joined, AchievementCatalog::all());
}

TEST(AchievementCatalog, RowsPutUnlockedAchievementsOfTheCategoryFirst) {
    using Unlocks = std::map<std::string, double>;
    struct Case {
        AchievementCategory category;
        Unlocks unlocks;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {AchievementCategory::speed, {{"wpm_100", 5.0}, {"first_fix", 1.0}},
         {"wpm_100", "wpm_60", "wpm_80", "wpm_personal_best"}},
        {AchievementCategory::speed, {{"wpm_personal_best", 1.0}, {"wpm_80", 9.0}},
         {"wpm_80", "wpm_personal_best", "wpm_60", "wpm_100"}},
        {AchievementCategory::anniversary, {{"wrapped_year", 1.0}, {"anniversary_1y", 2.0}},
         {"anniversary_1y", "wrapped_year"}},
        {AchievementCategory::volume, {{"Corrections_100", 1.0}, {"unknown", 1.0}},
         {"first_fix", "corrections_100", "corrections_1k", "corrections_10k", "corrections_50k"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids(AchievementCatalog::rows(c.category, c.unlocks)), c.expected) << toString(c.category);
    }
    for (AchievementCategory category : kAllAchievementCategories) {
        EXPECT_EQ(AchievementCatalog::rows(category, Unlocks{}), AchievementCatalog::descriptors(category));
    }
}

std::optional<StringsTable> programTable(const char* language) {
    const auto file = std::filesystem::path(ORV_BUILD_RESOURCES) / (std::string(language) + ".lproj") /
                      "Localizable.strings";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return StringsTable::parse(text.str(), file.string());
}

TEST(AchievementTexts, EveryTitleAndCriterionHasEnglishAndRussianText) {
    for (const char* language : {"en", "ru"}) {
        const auto table = programTable(language);
        ASSERT_TRUE(table.has_value()) << language;
        for (const auto& item : AchievementCatalog::all()) {
            for (const std::string& key : {item.titleKey, item.criterionKey}) {
                const auto text = table->lookup(key);
                EXPECT_TRUE(text.has_value() && !text->empty()) << language << ": " << key;
            }
        }
    }
}

}  // namespace
}  // namespace orv
