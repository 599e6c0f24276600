#include "StatisticsGallery.hpp"

#include "Stats/AchievementCatalog.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/StatsCalendar.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"
#include "UI/Statistics/AchievementsPage.hpp"
#include "UI/Statistics/TypingSpeedPage.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace orv {
namespace {

// Noon, universal time, on 13 December 2026: the same calendar day in nearly every time zone.
constexpr TimeInterval kNoon = 1797163200.0;
constexpr TimeInterval kMinute = 60.0;
constexpr TimeInterval kHour = 3600.0;
constexpr TimeInterval kDay = 86400.0;

std::string dayIdentifier(CalendarDay day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return text;
}

// One bucket per day for `days` days up to the sample's day, typing a little faster towards the end.
std::vector<DailyCorrectionBucket> dailyBuckets(int days) {
    const CalendarDay today{2026, 12, 13};
    std::vector<DailyCorrectionBucket> buckets;
    for (int back = days - 1; back >= 0; --back) {
        const int index = days - 1 - back;
        const std::int64_t automatic = 6 + (index * 7) % 11;
        const std::int64_t manual = index % 3;
        const double seconds = 900 + (index * 137) % 600;
        const double wordsPerMinute = 44 + (index * 5) % 13 + index * 6.0 / days;
        const auto characters = static_cast<std::int64_t>(wordsPerMinute * 5 * seconds / 60);
        buckets.emplace_back(dayIdentifier(today.addingDays(-back)), manual, automatic, (automatic + manual) * 9,
                             characters, seconds);
    }
    return buckets;
}

// A snapshot as the store would make it of the buckets, with lifetime figures `lifetimeScale` times theirs.
CorrectionImpactSnapshot withBuckets(std::vector<DailyCorrectionBucket> buckets, std::int64_t lifetimeScale) {
    CorrectionImpactSnapshot snapshot;
    for (const DailyCorrectionBucket& bucket : buckets) {
        snapshot.manualCorrections += bucket.manualCorrections * lifetimeScale;
        snapshot.automaticCorrections += bucket.automaticCorrections * lifetimeScale;
        snapshot.savedKeystrokes += bucket.savedKeystrokes * lifetimeScale;
        snapshot.typingCharacters += bucket.typingCharacters * lifetimeScale;
        snapshot.activeTypingSeconds += bucket.activeTypingSeconds * static_cast<double>(lifetimeScale);
    }
    snapshot.lifetimeCorrections = snapshot.manualCorrections + snapshot.automaticCorrections;
    snapshot.typingWordsPerMinute = snapshot.typingCharacters / 5.0 / (snapshot.activeTypingSeconds / 60.0);
    snapshot.isUsingEstimatedTypingSpeed = false;
    snapshot.dailyBuckets = std::move(buckets);
    return snapshot;
}

CorrectionImpactSnapshot firstRunSnapshot() {
    CorrectionImpactSnapshot snapshot;
    snapshot.typingWordsPerMinute = 52;
    snapshot.isUsingEstimatedTypingSpeed = true;
    return snapshot;
}

// The unlocks listed as the snapshot lists them: newest first, and the latest three with a real time apart.
CorrectionImpactSnapshot withUnlocks(CorrectionImpactSnapshot snapshot, std::vector<AchievementUnlock> unlocks) {
    std::stable_sort(unlocks.begin(), unlocks.end(),
                     [](const AchievementUnlock& a, const AchievementUnlock& b) { return a.unlockedAt > b.unlockedAt; });
    snapshot.allAchievements = unlocks;
    for (const AchievementUnlock& unlock : unlocks) {
        if (unlock.unlockedAt > CorrectionStats::backfillUnlockTime && snapshot.recentAchievements.size() < 3) {
            snapshot.recentAchievements.push_back(unlock);
        }
    }
    return snapshot;
}

// Five granted at once on the first check, which carry the placeholder time, and three earned since.
std::vector<AchievementUnlock> someUnlocks() {
    std::vector<AchievementUnlock> unlocks;
    for (const char* id : {"first_fix", "corrections_100", "keystrokes_1k", "time_30m", "polyglot"}) {
        unlocks.push_back({id, CorrectionStats::backfillUnlockTime, std::nullopt});
    }
    unlocks.push_back({"wpm_60", kNoon - 5 * kHour, std::nullopt});
    unlocks.push_back({"streak_7d", kNoon - 2 * kDay - kHour, std::nullopt});
    unlocks.push_back({"night_owl", kNoon - 21 * kDay, std::nullopt});
    return unlocks;
}

// Every badge, earned a few days apart over a year.
std::vector<AchievementUnlock> allUnlocks() {
    std::vector<AchievementUnlock> unlocks;
    TimeInterval at = kNoon - 40 * kMinute;
    for (const AchievementDescriptor& descriptor : AchievementCatalog::all()) {
        unlocks.push_back({descriptor.id, at, std::nullopt});
        at -= 9 * kDay;
    }
    return unlocks;
}

}  // namespace

StatisticsSamples::StatisticsSamples(bool russian)
    : russian_(russian),
      clock_(Date::fromTimeIntervalSince1970(kNoon)),
      firstRun_([] { return firstRunSnapshot(); }),
      week_([] { return withUnlocks(withBuckets(dailyBuckets(7), 1), someUnlocks()); }),
      year_([] { return withUnlocks(withBuckets(dailyBuckets(90), 4), allUnlocks()); }),
      someUnlocked_([] { return withUnlocks(withBuckets(dailyBuckets(7), 1), someUnlocks()); }),
      allUnlocked_([] { return withUnlocks(withBuckets(dailyBuckets(90), 4), allUnlocks()); }) {}

StatisticsPageServices StatisticsSamples::services(LazyObservable<CorrectionImpactSnapshot>& snapshot) {
    return {snapshot, clock_, [russian = russian_] { return std::string(russian ? "ru" : "en"); }};
}

void registerStatisticsPages(SettingsPageRegistry& pages, StatisticsSamples& samples) {
    registerTypingSpeedPage(pages, samples.week());
    registerAchievementsPage(pages, samples.someUnlocked());
}

std::vector<GalleryEntry> statisticsGallery(const LocalizedBundle& texts, StatisticsSamples& samples) {
    const auto achievements = [&texts](StatisticsPageServices services) {
        return [&texts, services] { return static_cast<QWidget*>(new AchievementsScreenView(texts, services)); };
    };
    const auto typingSpeed = [&texts](StatisticsPageServices services) {
        return [&texts, services] { return static_cast<QWidget*>(new TypingSpeedScreenView(texts, services)); };
    };
    return {
        {"typing-speed-page-first-run", QSize(760, 420), typingSpeed(samples.firstRun())},
        {"typing-speed-page-week", QSize(760, 420), typingSpeed(samples.week())},
        {"typing-speed-page-year", QSize(760, 420), typingSpeed(samples.year())},
        {"typing-speed-page-wide", QSize(1000, 330), typingSpeed(samples.year())},
        {"typing-speed-page-narrow", QSize(600, 560), typingSpeed(samples.week())},
        {"achievements-page-none", QSize(760, 2150), achievements(samples.firstRun())},
        {"achievements-page-some", QSize(760, 2150), achievements(samples.someUnlocked())},
        {"achievements-page-all", QSize(760, 2150), achievements(samples.allUnlocked())},
        {"achievements-page-narrow", QSize(440, 4300), achievements(samples.someUnlocked())},
    };
}

}  // namespace orv
