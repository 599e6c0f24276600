#pragma once

#include "Stats/CorrectionImpactSnapshot.hpp"
#include "Stats/StatsCalendar.hpp"
#include "UI/Statistics/ImpactMetrics.hpp"
#include "UI/Statistics/StatisticsLocale.hpp"

#include <cstdint>
#include <string>

namespace orv {

// What the Typing speed page and its card show of a snapshot, with texts ready to show. Speeds in characters
// per minute are words per minute times 5, rounded with halves away from zero.
struct TypingSpeedFigures {
    bool estimated = true;  // the assumed speed stands in for a measured one
    std::int64_t charactersPerMinute = 0;
    std::string wordsPerMinuteText;  // "52 wpm"
    std::string comparisonText;      // today against the six days before, or why not
    std::string todayText;           // today's speed in characters per minute, or "—"
    std::string weekAverageText;     // the seven days' speed, today included, or "—"
    std::string sampleText;          // the characters typed in all, "12.3k chars"
    ImpactMetrics::Buckets week;     // the six days before today and today, oldest first

    bool operator==(const TypingSpeedFigures&) const = default;
};

std::int64_t charactersPerMinute(double wordsPerMinute);

TypingSpeedFigures typingSpeedFigures(const CorrectionImpactSnapshot& snapshot, CalendarDay today,
                                      const StatisticsLocale& locale);

}  // namespace orv
