#include "UI/Kit/KitApplication.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Statistics/AchievementWidgets.hpp"
#include "UI/Statistics/AchievementsPage.hpp"
#include "UI/Statistics/StatisticsWidgets.hpp"
#include "UI/Statistics/TypingSpeedCard.hpp"
#include "UI/Statistics/TypingSpeedPage.hpp"

#include <QApplication>
#include <QGraphicsEffect>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

CorrectionImpactSnapshot typingSnapshot(double wordsPerMinute, std::int64_t characters) {
    CorrectionImpactSnapshot snapshot;
    snapshot.typingWordsPerMinute = wordsPerMinute;
    snapshot.isUsingEstimatedTypingSpeed = characters == 0;
    snapshot.typingCharacters = characters;
    return snapshot;
}

// The widgets of a class without a meta-object of its own, which findChildren cannot tell from any widget.
template <class View>
std::vector<const View*> viewsIn(const QWidget& page) {
    std::vector<const View*> views;
    for (const QWidget* child : page.findChildren<QWidget*>()) {
        if (const auto* view = dynamic_cast<const View*>(child)) {
            views.push_back(view);
        }
    }
    return views;
}

std::vector<std::string> badgeTexts(const QWidget& page) {
    std::vector<std::string> texts;
    for (const OVBadge* badge : viewsIn<OVBadge>(page)) {
        texts.push_back(badge->content().text);
    }
    return texts;
}

class StatisticsPagesTest : public ::testing::Test {
protected:
    ~StatisticsPagesTest() override { QApplication::setEffectEnabled(Qt::UI_General, effectsBefore_); }

    StatisticsPageServices services() {
        return {snapshot_, clock_, [] { return std::string("en"); }};
    }

    const bool effectsBefore_ = (ensureKitApplication(), QApplication::isEffectEnabled(Qt::UI_General));
    CorrectionImpactSnapshot published_ = typingSnapshot(52, 0);
    LazyObservable<CorrectionImpactSnapshot> snapshot_{[this] { return published_; }};
    FakeClock clock_{Date::fromTimeIntervalSince1970(1797163200.0)};
};

TEST_F(StatisticsPagesTest, TheTypingSpeedPageFollowsEachPublishedSnapshot) {
    QApplication::setEffectEnabled(Qt::UI_General, false);
    TypingSpeedScreenView page(englishTexts(), services());
    page.resize(700, 500);
    page.show();
    EXPECT_EQ(badgeTexts(page), (std::vector<std::string>{"Local only", "Baseline", "260 cpm", "Baseline"}));
    EXPECT_EQ(page.card()->shownSpeed(), "260");

    snapshot_.set(typingSnapshot(61.3, 4000));
    EXPECT_EQ(badgeTexts(page), (std::vector<std::string>{"Local only", "Measured", "307 cpm", "Measured"}));
    EXPECT_EQ(page.card()->shownSpeed(), "307");
}

TEST_F(StatisticsPagesTest, TheSpeedCountsUpAsTheCardAppearsAndAgainForNewTyping) {
    QApplication::setEffectEnabled(Qt::UI_General, true);
    TypingSpeedCard card({englishTexts(), "en", "."}, typingSnapshot(60, 3000), {2026, 12, 13});
    EXPECT_EQ(card.shownSpeed(), "0");
    card.resize(700, 400);
    card.show();
    QTRY_COMPARE_WITH_TIMEOUT(card.shownSpeed(), QString("300"), 3000);

    // Other figures change at once; only more typing counts the figure up again.
    card.setSnapshot(typingSnapshot(61, 3000), {2026, 12, 13});
    EXPECT_EQ(card.shownSpeed(), "305");
    card.setSnapshot(typingSnapshot(62, 3100), {2026, 12, 13});
    EXPECT_LT(card.shownSpeed().toInt(), 310);
    QTRY_COMPARE_WITH_TIMEOUT(card.shownSpeed(), QString("310"), 3000);
}

TEST_F(StatisticsPagesTest, UnderReducedMotionEverythingIsInPlaceFromTheFirstFrame) {
    QApplication::setEffectEnabled(Qt::UI_General, false);
    TypingSpeedCard card({englishTexts(), "en", "."}, typingSnapshot(60, 3000), {2026, 12, 13});
    EXPECT_EQ(card.shownSpeed(), "300");
    card.show();
    EXPECT_EQ(card.graphicsEffect(), nullptr);
    card.setSnapshot(typingSnapshot(62, 3100), {2026, 12, 13});
    EXPECT_EQ(card.shownSpeed(), "310");

    AchievementsScreenView page(englishTexts(), services());
    page.show();
    EXPECT_EQ(page.graphicsEffect(), nullptr);
}

TEST_F(StatisticsPagesTest, TheAchievementsPageFadesInWhenAnimationsAreOn) {
    QApplication::setEffectEnabled(Qt::UI_General, true);
    AchievementsScreenView page(englishTexts(), services());
    page.show();
    ASSERT_NE(page.graphicsEffect(), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(page.graphicsEffect(), static_cast<QGraphicsEffect*>(nullptr), 3000);
}

TEST_F(StatisticsPagesTest, TheChartMovesUnderTheFiguresWhenTheCardIsNarrow) {
    QApplication::setEffectEnabled(Qt::UI_General, false);
    TypingSpeedCard card({englishTexts(), "en", "."}, typingSnapshot(60, 3000), {2026, 12, 13});
    card.show();
    card.resize(32 + 724, card.heightForWidth(32 + 724));
    EXPECT_FALSE(card.isStacked());
    card.resize(32 + 723, card.heightForWidth(32 + 723));
    EXPECT_TRUE(card.isStacked());
    EXPECT_GT(card.heightForWidth(32 + 723), card.heightForWidth(32 + 724));
}

TEST_F(StatisticsPagesTest, CategoriesTakeAsManyColumnsOf230To320AsFit) {
    struct Case {
        int width;
        std::vector<int> lefts;  // of the first row's items
        int itemWidth;
    };
    const std::vector<Case> cases = {
        {200, {0}, 200},
        {473, {0}, 320},
        {474, {0, 244}, 230},
        {700, {0, 334}, 320},
        {1000, {0, 253, 506, 759}, 239},
        {1400, {0, 282, 564, 846, 1128}, 268},
    };
    for (const Case& c : cases) {
        std::vector<QWidget*> items;
        for (int i = 0; i < 7; ++i) {
            items.push_back(new QWidget);
            items.back()->setFixedHeight(40 + i);
        }
        AdaptiveColumns grid(items, {});
        grid.resize(c.width, grid.heightForWidth(c.width));
        grid.show();
        std::vector<int> lefts;
        for (const QWidget* item : items) {
            if (item->y() == 0) {
                lefts.push_back(item->x());
            }
        }
        EXPECT_EQ(lefts, c.lefts) << c.width;
        EXPECT_EQ(items.front()->width(), c.itemWidth) << c.width;
    }
}

TEST_F(StatisticsPagesTest, TheAchievementsPageRedrawsForEachPublishedSnapshot) {
    QApplication::setEffectEnabled(Qt::UI_General, false);
    AchievementsScreenView page(englishTexts(), services());
    page.resize(760, 1500);
    page.show();
    const auto unlockedCells = [&page] {
        int unlocked = 0;
        for (const AchievementCell* cell : viewsIn<AchievementCell>(page)) {
            unlocked += cell->isUnlocked() ? 1 : 0;
        }
        return unlocked;
    };
    EXPECT_EQ(viewsIn<AchievementCell>(page).size(), 41U);
    EXPECT_EQ(unlockedCells(), 0);
    EXPECT_EQ(badgeTexts(page), (std::vector<std::string>{"Local only", "0/41"}));

    CorrectionImpactSnapshot unlocked = typingSnapshot(52, 0);
    unlocked.allAchievements = {{"first_fix", 1.0, std::nullopt}, {"wpm_60", 1.0, std::nullopt}};
    snapshot_.set(unlocked);
    EXPECT_EQ(unlockedCells(), 2);
    EXPECT_EQ(badgeTexts(page), (std::vector<std::string>{"Local only", "2/41"}));
}

}  // namespace
}  // namespace orv
