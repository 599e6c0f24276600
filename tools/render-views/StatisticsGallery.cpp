#include "StatisticsGallery.hpp"

#include "Platform/HotkeyRegistrar.hpp"
#include "Stats/AchievementCatalog.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/StatsCalendar.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"
#include "UI/Statistics/ImpactMetrics.hpp"
#include "UI/Statistics/AchievementsPage.hpp"
#include "UI/Statistics/ImpactPage.hpp"
#include "UI/Statistics/TypingSpeedPage.hpp"

#include <algorithm>

#include <cstdint>

namespace orv {
namespace {

constexpr double kSampleNoon = 1797163200.0;  // 2026-12-13 12:00 UTC
constexpr CalendarDay kSampleToday{2026, 12, 13};
constexpr double kHour = 3600.0;
constexpr double kDay = 86400.0;

std::string daysBack(int days) {
    return ImpactMetrics::dayIdentifier(kSampleToday.addingDays(-days));
}

// The lifetime figures as the sum of the days.
void addDay(CorrectionStatsState& state, const DailyCorrectionBucket& bucket) {
    state.dailyBuckets.push_back(bucket);
    state.manualCorrections += bucket.manualCorrections;
    state.automaticCorrections += bucket.automaticCorrections;
    state.savedKeystrokes += bucket.savedKeystrokes;
    state.typingCharacters += bucket.typingCharacters;
    state.activeTypingSeconds += bucket.activeTypingSeconds;
}

CorrectionExample sampleExample(int index, std::string original, std::string replacement, CorrectionKind kind,
                                double secondsAgo) {
    return {std::to_string(static_cast<std::int64_t>((kSampleNoon - secondsAgo) * 1000)) + "-" +
                std::to_string(index),
            std::move(original), std::move(replacement), kind, kSampleNoon - secondsAgo};
}

CorrectionImpactSnapshot weekOfUse() {
    CorrectionStatsState state;
    const std::int64_t days[7][5] = {{1, 4, 40, 2600, 520}, {0, 6, 60, 3100, 600}, {2, 3, 50, 1800, 400},
                                     {0, 0, 0, 900, 200},   {1, 8, 90, 4200, 780}, {0, 5, 55, 2800, 540},
                                     {1, 3, 30, 1500, 300}};
    for (int i = 0; i < 7; ++i) {
        addDay(state, DailyCorrectionBucket(daysBack(6 - i), days[i][0], days[i][1], days[i][2], days[i][3],
                                            static_cast<double>(days[i][4])));
    }
    state.recentExamples = {
        sampleExample(1, "ghbdtn", "привет", CorrectionKind::automatic, 300),
        sampleExample(2, "rfr ltkf", "как дела", CorrectionKind::automatic, 40 * 60),
        sampleExample(3, "руддщ", "hello", CorrectionKind::manual, 3 * kHour),
        sampleExample(4, "ntcn", "тест", CorrectionKind::automatic, 26 * kHour),
        sampleExample(5, "vjq", "мой", CorrectionKind::automatic, 3 * kDay),
        sampleExample(6, "gjxnf", "почта", CorrectionKind::manual, 5 * kDay),
    };
    return CorrectionImpactSnapshot::make(state, {}, kSampleNoon);
}

CorrectionImpactSnapshot yearOfUse() {
    CorrectionStatsState state;
    for (int back = 89; back >= 0; --back) {
        const std::int64_t automatic = 10 + (back * 7) % 16;
        const std::int64_t manual = 1 + back % 4;
        addDay(state, DailyCorrectionBucket(daysBack(back), manual, automatic, 12 * (automatic + manual) - back % 9,
                                            5000 + (back * 37) % 4000, 1200.0 + (back * 13) % 600));
    }
    // The nine months before the days the store keeps.
    state.manualCorrections += 690;
    state.automaticCorrections += 3100;
    state.savedKeystrokes += 44800;
    state.typingCharacters += 1450000;
    state.activeTypingSeconds += 310000;
    const std::vector<std::pair<std::string, std::string>> words = {
        {"ghbdtn", "привет"}, {"cgfcb,j", "спасибо"}, {"ljhjuj", "дорого"}, {"руддщ", "hello"},
        {"pfdnhf", "завтра"}, {"vjkjrj", "молоко"},  {"ntrcn", "текст"},   {"цщкл", "work"},
        {"dcnhtxf", "встреча"}, {"gjxnf", "почта"},   {"rjl", "код"},      {"ысщку", "score"},
        {"cnhfybwf", "страница"}, {"lf", "да"},       {"ytn", "нет"},      {"ашду", "file"},
        {"ajnj", "фото"},     {"vfufpby", "магазин"}, {"rybuf", "книга"},  {"ltym", "день"}};
    for (std::size_t i = 0; i < words.size(); ++i) {
        state.recentExamples.push_back(sampleExample(static_cast<int>(i), words[i].first, words[i].second,
                                                     i % 5 == 2 ? CorrectionKind::manual : CorrectionKind::automatic,
                                                     600.0 + static_cast<double>(i * i) * 2 * kHour));
    }
    std::set<std::string> activeDays;
    for (int back = 0; back < 12; ++back) {
        activeDays.insert(daysBack(back * 3));
    }
    state.appCorrectionStats["org.telegram.desktop"] = AppCorrectionStat(
        "org.telegram.desktop", "Telegram", 46, 3, kSampleNoon - 200 * kDay, kSampleNoon - kHour, activeDays);
    return CorrectionImpactSnapshot::make(state, {}, kSampleNoon);
}

// The unlocks listed as the snapshot lists them: newest first, and the latest three with a real time apart.
CorrectionImpactSnapshot withUnlocks(CorrectionImpactSnapshot snapshot, std::vector<AchievementUnlock> unlocks) {
    std::stable_sort(unlocks.begin(), unlocks.end(),
                     [](const AchievementUnlock& a, const AchievementUnlock& b) { return a.unlockedAt > b.unlockedAt; });
    snapshot.allAchievements = unlocks;
    snapshot.recentAchievements.clear();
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
    unlocks.push_back({"wpm_60", kSampleNoon - 5 * kHour, std::nullopt});
    unlocks.push_back({"streak_7d", kSampleNoon - 2 * kDay - kHour, std::nullopt});
    unlocks.push_back({"night_owl", kSampleNoon - 21 * kDay, std::nullopt});
    return unlocks;
}

// Every badge, earned a few days apart over a year.
std::vector<AchievementUnlock> allUnlocks() {
    std::vector<AchievementUnlock> unlocks;
    double at = kSampleNoon - 40 * 60;
    for (const AchievementDescriptor& descriptor : AchievementCatalog::all()) {
        unlocks.push_back({descriptor.id, at, std::nullopt});
        at -= 9 * kDay;
    }
    return unlocks;
}

StatisticsPageServices pageServices(StatisticsSamples& samples, LazyObservable<CorrectionImpactSnapshot>& snapshot) {
    return {snapshot, samples.clock, [&samples] { return samples.language; }};
}

ImpactPageServices sampleServices(StatisticsSamples& samples, LazyObservable<CorrectionImpactSnapshot>& snapshot,
                                  Observable<std::map<HotkeyAction, std::int32_t>>& registrationErrors) {
    // A render answers nothing.
    return {.snapshot = snapshot,
            .clock = samples.clock,
            .calendar = LocalTimeCalendar::current(),
            .interfaceLocale = [&samples] { return samples.language; },
            .applySuggestion = [](const AppLayoutSuggestion&) {},
            .snoozeSuggestion = [](const AppLayoutSuggestion&) {},
            .dismissSuggestion = [](const AppLayoutSuggestion&) {},
            .clearStatistics = [] {},
            .settings = samples.settings,
            .hotkeyRegistrationErrors = registrationErrors};
}

ImpactPageServices sampleServices(StatisticsSamples& samples, LazyObservable<CorrectionImpactSnapshot>& snapshot) {
    return sampleServices(samples, snapshot, samples.allRegistered);
}

}  // namespace

StatisticsSamples::StatisticsSamples(std::string language)
    : firstRun([] { return CorrectionImpactSnapshot::make({}, {}, kSampleNoon); }),
      week(weekOfUse),
      year(yearOfUse),
      someUnlocked([] { return withUnlocks(weekOfUse(), someUnlocks()); }),
      allUnlocked([] { return withUnlocks(yearOfUse(), allUnlocks()); }),
      clock(Date::fromTimeIntervalSince1970(kSampleNoon)),
      language(std::move(language)),
      fixLastWordTaken(
          std::map<HotkeyAction, std::int32_t>{{HotkeyAction::fixLastWord, HotkeyRegistrar::kHotkeyExists}}) {}

void registerImpactSamplePage(SettingsPageRegistry& pages, StatisticsSamples& samples) {
    registerImpactPage(pages, sampleServices(samples, samples.week));
}

void registerTypingSpeedAndAchievementsSamplePages(SettingsPageRegistry& pages, StatisticsSamples& samples) {
    registerTypingSpeedPage(pages, pageServices(samples, samples.week));
    registerAchievementsPage(pages, pageServices(samples, samples.someUnlocked));
}

std::vector<GalleryEntry> statisticsGallery(const LocalizedBundle& texts, const LocalizedBundle& x11Texts,
                                            StatisticsSamples& samples) {
    std::vector<GalleryEntry> entries;
    for (auto [snapshot, name] : {std::pair{&samples.firstRun, "impact-page-first-run"},
                                  std::pair{&samples.week, "impact-page-week"},
                                  std::pair{&samples.year, "impact-page-year"}}) {
        LazyObservable<CorrectionImpactSnapshot>& chosen = *snapshot;
        entries.push_back({name, QSize(760, 1180), [&texts, &samples, &chosen] {
                               return static_cast<QWidget*>(new ImpactScreenView(texts, sampleServices(samples, chosen)));
                           }});
    }
    entries.push_back({"impact-page-first-run-x11-shortcut-taken", QSize(760, 1180), [&x11Texts, &samples] {
                           return static_cast<QWidget*>(new ImpactScreenView(
                               x11Texts, sampleServices(samples, samples.firstRun, samples.fixLastWordTaken)));
                       }});
    entries.push_back({"impact-page-narrow", QSize(560, 1300), [&texts, &samples] {
                           return static_cast<QWidget*>(
                               new ImpactScreenView(texts, sampleServices(samples, samples.year)));
                       }});
    const auto typingSpeed = [&texts, &samples](LazyObservable<CorrectionImpactSnapshot>& snapshot) {
        return [&texts, &samples, &snapshot] {
            return static_cast<QWidget*>(new TypingSpeedScreenView(texts, pageServices(samples, snapshot)));
        };
    };
    const auto achievements = [&texts, &samples](LazyObservable<CorrectionImpactSnapshot>& snapshot) {
        return [&texts, &samples, &snapshot] {
            return static_cast<QWidget*>(new AchievementsScreenView(texts, pageServices(samples, snapshot)));
        };
    };
    entries.push_back({"typing-speed-page-first-run", QSize(760, 420), typingSpeed(samples.firstRun)});
    entries.push_back({"typing-speed-page-week", QSize(760, 420), typingSpeed(samples.week)});
    entries.push_back({"typing-speed-page-year", QSize(760, 420), typingSpeed(samples.year)});
    entries.push_back({"typing-speed-page-wide", QSize(1000, 330), typingSpeed(samples.year)});
    entries.push_back({"typing-speed-page-narrow", QSize(600, 560), typingSpeed(samples.week)});
    entries.push_back({"achievements-page-none", QSize(760, 2150), achievements(samples.firstRun)});
    entries.push_back({"achievements-page-some", QSize(760, 2150), achievements(samples.someUnlocked)});
    entries.push_back({"achievements-page-all", QSize(760, 2150), achievements(samples.allUnlocked)});
    entries.push_back({"achievements-page-narrow", QSize(440, 4300), achievements(samples.someUnlocked)});
    return entries;
}

}  // namespace orv
