#include "UI/Statistics/DailyChartRules.hpp"

#include <algorithm>

namespace orv::DailyChartRules {

std::array<std::string, 3> timeSavedAxisLabels(const ImpactMetrics::Buckets& buckets, const StatisticsLocale& locale) {
    const std::vector<double> minutes = ImpactMetrics::dailyMinutesSaved(buckets);
    const double best = minutes.empty() ? 0.0 : *std::max_element(minutes.begin(), minutes.end());
    const double top = std::max(best, 1.0);
    const bool inHours = top >= 60.0;
    return {ImpactMetrics::minutesAxisLabel(top, inHours, locale),
            ImpactMetrics::minutesAxisLabel(top * 0.5, inHours, locale), "0"};
}

bool showsNothingSaved(const ImpactMetrics::Buckets& buckets) {
    const std::vector<double> minutes = ImpactMetrics::dailyMinutesSaved(buckets);
    return std::none_of(minutes.begin(), minutes.end(), [](double value) { return value > 0.0; });
}

std::array<std::string, 3> dayLabels(const ImpactMetrics::Buckets& buckets, CalendarDay today,
                                     const StatisticsLocale& locale) {
    const std::optional<std::string_view> first =
        buckets.empty() ? std::nullopt : std::optional<std::string_view>(buckets.front().dayIdentifier);
    return {ImpactMetrics::dayLabel(first, today, locale), ImpactMetrics::middleDayLabel(buckets, today, locale),
            ImpactMetrics::lastDayLabel(buckets, today, locale)};
}

}  // namespace orv::DailyChartRules
