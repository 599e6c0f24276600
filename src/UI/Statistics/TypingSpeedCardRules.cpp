#include "UI/Statistics/TypingSpeedCardRules.hpp"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace orv {
namespace {

// The window looks at most this many of the latest buckets; the store keeps one per day.
constexpr std::size_t kRecentBuckets = 30;
// Differences within this many characters per minute read as steady.
constexpr std::int64_t kSteadyCharactersPerMinute = 5;
constexpr const char* kMissingFigure = "—";

// Halves away from zero. A speed is at most a few thousand; anything else came from a broken figure and
// shows as 0.
std::int64_t nearestWhole(double value) {
    return std::isfinite(value) && std::fabs(value) < 1.0e15 ? std::llround(value) : 0;
}

std::optional<double> todaysSpeed(const DailyCorrectionBucket& today) {
    return today.isUsingEstimatedTypingSpeed() ? std::nullopt : std::optional(today.wordsPerMinute());
}

std::string comparisonText(const CorrectionImpactSnapshot& snapshot, const ImpactMetrics::Buckets& week,
                           const LocalizedBundle& texts) {
    if (snapshot.isUsingEstimatedTypingSpeed) {
        return texts.localizedString("baseline until enough local typing is sampled");
    }
    const std::string cpm = texts.localizedString("cpm");
    const std::optional<double> today = todaysSpeed(week.back());
    const std::optional<double> recent =
        ImpactMetrics::measuredWordsPerMinute(ImpactMetrics::Buckets(week.begin(), week.end() - 1));
    if (today && recent) {
        const std::int64_t difference = charactersPerMinute(*today - *recent);
        if (std::llabs(difference) <= kSteadyCharactersPerMinute) {
            return texts.localizedString("steady vs recent days");
        }
        return (difference > 0 ? "+" : "") + std::to_string(difference) + " " + cpm + " " +
               texts.localizedString("vs recent days");
    }
    return std::to_string(charactersPerMinute(snapshot.typingWordsPerMinute)) + " " + cpm + " " +
           texts.localizedString("from local aggregate");
}

}  // namespace

std::int64_t charactersPerMinute(double wordsPerMinute) {
    return nearestWhole(wordsPerMinute * 5.0);
}

TypingSpeedFigures typingSpeedFigures(const CorrectionImpactSnapshot& snapshot, CalendarDay today,
                                      const StatisticsLocale& locale) {
    const LocalizedBundle& texts = locale.texts;
    const auto& buckets = snapshot.dailyBuckets;
    const std::size_t first = buckets.size() > kRecentBuckets ? buckets.size() - kRecentBuckets : 0;
    TypingSpeedFigures figures;
    figures.week = ImpactMetrics::lastSevenDays(
        ImpactMetrics::Buckets(buckets.begin() + static_cast<std::ptrdiff_t>(first), buckets.end()), today);
    figures.estimated = snapshot.isUsingEstimatedTypingSpeed;
    figures.charactersPerMinute = charactersPerMinute(snapshot.typingWordsPerMinute);
    figures.wordsPerMinuteText =
        std::to_string(nearestWhole(snapshot.typingWordsPerMinute)) + " " + texts.localizedString("wpm");
    figures.comparisonText = comparisonText(snapshot, figures.week, texts);
    const std::optional<double> todaySpeed = todaysSpeed(figures.week.back());
    figures.todayText = todaySpeed ? std::to_string(charactersPerMinute(*todaySpeed)) : kMissingFigure;
    const std::optional<double> weekSpeed = ImpactMetrics::measuredWordsPerMinute(figures.week);
    figures.weekAverageText = weekSpeed ? std::to_string(charactersPerMinute(*weekSpeed)) : kMissingFigure;
    figures.sampleText = ImpactMetrics::characterSampleText(snapshot.typingCharacters, locale.isRussian());
    return figures;
}

}  // namespace orv
