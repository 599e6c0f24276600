#pragma once

#include "Stats/CorrectionImpactSnapshot.hpp"
#include "Stats/StatsCalendar.hpp"
#include "UI/Statistics/StatisticsLocale.hpp"
#include "UI/Statistics/StatisticsMotion.hpp"

#include <QWidget>

#include <array>

class QGraphicsOpacityEffect;
class QLabel;

namespace orv {

class ImpactSummaryRow;
class OVBadge;
class TimeSavedLineChart;

// The Impact page's large card: the time the corrections saved, counting up as the card comes on screen, its
// yearly projection, the number of fixes and saved keys, the minutes saved on each of the last seven days, and
// the counts of all, automatic and manual corrections.
class TimeSavedHero : public QWidget {
public:
    TimeSavedHero(const StatisticsLocale& locale, const CorrectionImpactSnapshot& snapshot, CalendarDay today,
                  QWidget* parent = nullptr);

    // Every figure at once; a count-up under way goes on with the new ones.
    void setSnapshot(const CorrectionImpactSnapshot& snapshot, CalendarDay today);

    // The duration as shown now, "2 h 15 min", and the whole duration as read out.
    QString shownMetric() const;
    QString metricAccessibilityLabel() const;
    ImpactSummaryRow* summaryRow() const { return summary_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* leadingColumn();
    QWidget* trailingColumn();
    void showFigures();
    void setAppearance(double progress);

    StatisticsLocale locale_;
    CorrectionImpactSnapshot snapshot_;
    CalendarDay today_;
    double metricProgress_ = 0.0;
    OVBadge* badge_ = nullptr;
    std::array<QLabel*, 2> metricNumbers_{};
    std::array<QLabel*, 2> metricUnits_{};
    QWidget* projectionRow_ = nullptr;
    QLabel* projection_ = nullptr;
    QLabel* caption_ = nullptr;
    TimeSavedLineChart* chart_ = nullptr;
    ImpactSummaryRow* summary_ = nullptr;
    QGraphicsOpacityEffect* fade_ = nullptr;
    AppearProgress appear_;
    AppearProgress countUp_;
};

}  // namespace orv
