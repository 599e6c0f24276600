#pragma once

#include "KitGallery.hpp"

#include "Stats/CorrectionImpactSnapshot.hpp"
#include "Support/Clock.hpp"
#include "Support/LazyObservable.hpp"
#include "UI/Statistics/StatisticsPageServices.hpp"

#include <string>
#include <vector>

namespace orv {

class SettingsPageRegistry;

// Statistics as they stand on a first run, after a week of use and after a year (the store keeps the last 90
// days of it), at noon of 2026-12-13; and the week's with some achievements unlocked, a few of them granted at
// once on the first check, and the year's with every one.
class StatisticsSamples {
public:
    explicit StatisticsSamples(std::string language);

    LazyObservable<CorrectionImpactSnapshot> firstRun;
    LazyObservable<CorrectionImpactSnapshot> week;
    LazyObservable<CorrectionImpactSnapshot> year;
    LazyObservable<CorrectionImpactSnapshot> someUnlocked;
    LazyObservable<CorrectionImpactSnapshot> allUnlocked;
    const FakeClock clock;
    const std::string language;
};

// The Impact page over a week of statistics, as the settings window shows it.
void registerImpactSamplePage(SettingsPageRegistry& pages, StatisticsSamples& samples);

// The Typing speed page over a week of statistics and the Achievements page with some unlocked.
void registerTypingSpeedAndAchievementsSamplePages(SettingsPageRegistry& pages, StatisticsSamples& samples);

// The Impact page over each sample, the Typing speed page on a first run, after a week and after a year, and
// the Achievements page with none, some and all unlocked. `texts` and `samples` must outlive the entries.
std::vector<GalleryEntry> statisticsGallery(const LocalizedBundle& texts, StatisticsSamples& samples);

}  // namespace orv
