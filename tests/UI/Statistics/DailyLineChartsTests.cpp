#include "UI/Kit/KitApplication.hpp"
#include "UI/Statistics/DailyLineCharts.hpp"
#include "UI/Statistics/DailyLinePlot.hpp"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

class DailyLineChartsTest : public ::testing::Test {
protected:
    ~DailyLineChartsTest() override { QApplication::setEffectEnabled(Qt::UI_General, effectsBefore_); }

    const bool effectsBefore_ = (ensureKitApplication(), QApplication::isEffectEnabled(Qt::UI_General));
    const StatisticsLocale locale_{englishTexts(), "en", "."};
    const CalendarDay today_{2026, 12, 13};
};

TEST_F(DailyLineChartsTest, DrawsInEachTimeItComesOnScreen) {
    QApplication::setEffectEnabled(Qt::UI_General, true);
    const ImpactMetrics::Buckets week = ImpactMetrics::lastSevenDays({DailyCorrectionBucket("2026-12-13", 2, 3)}, today_);
    TimeSavedLineChart chart(week, today_, locale_);
    chart.resize(360, 124);
    chart.show();
    EXPECT_EQ(chart.plot()->drawProgress(), 0.0);
    QTRY_COMPARE_WITH_TIMEOUT(chart.plot()->drawProgress(), 1.0, 3000);

    chart.hide();
    chart.show();
    EXPECT_EQ(chart.plot()->drawProgress(), 0.0);
}

TEST_F(DailyLineChartsTest, ReducedMotionShowsTheFinalStateAtOnce) {
    QApplication::setEffectEnabled(Qt::UI_General, false);
    TypingSpeedLineChart chart({}, today_, locale_);
    chart.resize(300, 110);
    chart.show();
    EXPECT_EQ(chart.plot()->drawProgress(), 1.0);
}

TEST_F(DailyLineChartsTest, NewBucketsRewriteTheAxisWithoutDrawingInAgain) {
    QApplication::setEffectEnabled(Qt::UI_General, false);
    TimeSavedLineChart chart({}, today_, locale_);
    chart.show();
    EXPECT_EQ(chart.axisTexts(), (std::array<QString, 3>{"1 min", "0.5 min", "0"}));
    chart.setBuckets({DailyCorrectionBucket("2026-12-13", 0, 0, 12480)}, today_);
    EXPECT_EQ(chart.axisTexts(), (std::array<QString, 3>{"2 h", "1 h", "0"}));
    EXPECT_EQ(chart.plot()->drawProgress(), 1.0);
}

}  // namespace
}  // namespace orv
