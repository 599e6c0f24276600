#pragma once

#include "UI/Statistics/ImpactMetrics.hpp"

#include <array>
#include <string>

namespace orv::DailyChartRules {

// The time-saved chart's y axis from the top down: the top, its half and "0". The top is the best day, at
// least one minute, and is written in hours from 60 minutes on.
std::array<std::string, 3> timeSavedAxisLabels(const ImpactMetrics::Buckets& buckets, const StatisticsLocale& locale);
// Nothing saved on any day: the chart shows only its grid and a dashed line near the bottom.
bool showsNothingSaved(const ImpactMetrics::Buckets& buckets);
// The first, middle and last day under a chart.
std::array<std::string, 3> dayLabels(const ImpactMetrics::Buckets& buckets, CalendarDay today,
                                     const StatisticsLocale& locale);

// The end dot shows only once the line is all but drawn.
inline constexpr double kEndDotThreshold = 0.96;

}  // namespace orv::DailyChartRules
