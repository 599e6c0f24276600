#include "UI/Statistics/DailyLineCharts.hpp"

#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Statistics/DailyChartRules.hpp"
#include "UI/Statistics/DailyLinePlot.hpp"
#include "UI/Statistics/StatisticsLayouts.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr int kChartSpacing = 6;
constexpr int kAxisGap = 8;

// The first, middle and last day, spread across the plot's width.
QWidget* dayLabelRow(std::array<QLabel*, 3>& labels) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i] = kitLabel(QString(), kitFont(9, KitWeight::regular, true), OVColor::ink4);
        if (i > 0) {
            layout->addStretch(1);
        }
        layout->addWidget(labels[i]);
    }
    return row;
}

void showDayLabels(const std::array<QLabel*, 3>& labels, const ImpactMetrics::Buckets& buckets, CalendarDay today,
                   const StatisticsLocale& locale) {
    const std::array<std::string, 3> texts = DailyChartRules::dayLabels(buckets, today, locale);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setText(QString::fromStdString(texts[i]));
    }
}

}  // namespace

TypingSpeedLineChart::TypingSpeedLineChart(ImpactMetrics::Buckets buckets, CalendarDay today,
                                           const StatisticsLocale& locale, QWidget* parent)
    : QWidget(parent), locale_(locale) {
    plot_ = new DailyLinePlot(buckets,
                              {.points = ImpactMetrics::typingSpeedPoints,
                               .colour = OVColor::blue,
                               .areaTopOpacity = 0.16,
                               .drawInDelayMilliseconds = 120,
                               .drawInMilliseconds = 700},
                              kPlotHeight);
    auto* layout = columnIn(this, kChartSpacing);
    layout->addWidget(plot_);
    layout->addWidget(dayLabelRow(dayLabels_));
    setAccessibleName(kitText(locale.texts, "Typing speed by day"));
    showDayLabels(dayLabels_, buckets, today, locale_);
}

void TypingSpeedLineChart::setBuckets(ImpactMetrics::Buckets buckets, CalendarDay today) {
    showDayLabels(dayLabels_, buckets, today, locale_);
    plot_->setBuckets(std::move(buckets));
}

TimeSavedLineChart::TimeSavedLineChart(ImpactMetrics::Buckets buckets, CalendarDay today,
                                       const StatisticsLocale& locale, int plotHeight, int yAxisWidth, QWidget* parent)
    : QWidget(parent), locale_(locale) {
    plot_ = new DailyLinePlot(buckets,
                              {.points = ImpactMetrics::timeSavedPoints,
                               .colour = OVColor::accent,
                               .areaTopOpacity = 0.18,
                               .showsNothing = DailyChartRules::showsNothingSaved,
                               .drawInDelayMilliseconds = 160,
                               .drawInMilliseconds = 720},
                              plotHeight);

    auto* axis = new QWidget;
    axis->setFixedSize(yAxisWidth, plotHeight);
    auto* axisLayout = columnIn(axis, 0);
    for (std::size_t i = 0; i < axisLabels_.size(); ++i) {
        axisLabels_[i] = kitLabel(QString(), kitFont(8.5, KitWeight::semibold, true), OVColor::ink4);
        if (i > 0) {
            axisLayout->addStretch(1);
        }
        axisLayout->addWidget(axisLabels_[i], 0, Qt::AlignRight);
    }

    auto* plotRow = new QHBoxLayout;
    plotRow->setSpacing(kAxisGap);
    plotRow->addWidget(axis, 0, Qt::AlignTop);
    plotRow->addWidget(plot_, 1);
    auto* labelRow = new QHBoxLayout;
    labelRow->setSpacing(kAxisGap);
    labelRow->addSpacing(yAxisWidth);
    labelRow->addWidget(dayLabelRow(dayLabels_), 1);

    auto* layout = columnIn(this, kChartSpacing);
    layout->addLayout(plotRow);
    layout->addLayout(labelRow);
    setAccessibleName(kitText(locale.texts, "Minutes saved per day"));
    setBuckets(std::move(buckets), today);
}

void TimeSavedLineChart::setBuckets(ImpactMetrics::Buckets buckets, CalendarDay today) {
    const std::array<std::string, 3> axis = DailyChartRules::timeSavedAxisLabels(buckets, locale_);
    for (std::size_t i = 0; i < axisLabels_.size(); ++i) {
        axisLabels_[i]->setText(QString::fromStdString(axis[i]));
    }
    showDayLabels(dayLabels_, buckets, today, locale_);
    plot_->setBuckets(std::move(buckets));
}

std::array<QString, 3> TimeSavedLineChart::axisTexts() const {
    return {axisLabels_[0]->text(), axisLabels_[1]->text(), axisLabels_[2]->text()};
}

}  // namespace orv
