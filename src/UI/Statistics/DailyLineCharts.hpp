#pragma once

#include "UI/Statistics/ImpactMetrics.hpp"

#include <QWidget>

#include <array>

class QLabel;

namespace orv {

class DailyLinePlot;

// The words per minute of each day, 86 points high, in blue.
class TypingSpeedLineChart : public QWidget {
public:
    static constexpr int kPlotHeight = 86;

    // Usually the seven days of ImpactMetrics::lastSevenDays; any list is drawn.
    TypingSpeedLineChart(ImpactMetrics::Buckets buckets, CalendarDay today, const StatisticsLocale& locale,
                         QWidget* parent = nullptr);

    void setBuckets(ImpactMetrics::Buckets buckets, CalendarDay today);
    DailyLinePlot* plot() const { return plot_; }

private:
    DailyLinePlot* plot_;
    std::array<QLabel*, 3> dayLabels_;
    StatisticsLocale locale_;
};

// The minutes saved on each day, in the accent colour, with a y axis of three labels.
class TimeSavedLineChart : public QWidget {
public:
    TimeSavedLineChart(ImpactMetrics::Buckets buckets, CalendarDay today, const StatisticsLocale& locale,
                       int plotHeight = 102, int yAxisWidth = 44, QWidget* parent = nullptr);

    void setBuckets(ImpactMetrics::Buckets buckets, CalendarDay today);
    DailyLinePlot* plot() const { return plot_; }
    // The y axis from the top down.
    std::array<QString, 3> axisTexts() const;

private:
    DailyLinePlot* plot_;
    std::array<QLabel*, 3> axisLabels_;
    std::array<QLabel*, 3> dayLabels_;
    StatisticsLocale locale_;
};

}  // namespace orv
