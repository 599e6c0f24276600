#pragma once

#include "KitGallery.hpp"

#include "Stats/CorrectionImpactSnapshot.hpp"
#include "Support/Clock.hpp"
#include "Support/LazyObservable.hpp"
#include "UI/Statistics/StatisticsPageServices.hpp"

#include <functional>

namespace orv {

class SettingsPageRegistry;

// Statistics as the pages would find them at noon on a fixed day: a first run with nothing counted, a week
// of use and a year of it, and the achievements none, some or all unlocked.
class StatisticsSamples {
public:
    explicit StatisticsSamples(bool russian);

    StatisticsPageServices firstRun() { return services(firstRun_); }
    StatisticsPageServices week() { return services(week_); }
    StatisticsPageServices year() { return services(year_); }
    StatisticsPageServices someUnlocked() { return services(someUnlocked_); }
    StatisticsPageServices allUnlocked() { return services(allUnlocked_); }

private:
    StatisticsPageServices services(LazyObservable<CorrectionImpactSnapshot>& snapshot);

    bool russian_;
    FakeClock clock_;
    LazyObservable<CorrectionImpactSnapshot> firstRun_;
    LazyObservable<CorrectionImpactSnapshot> week_;
    LazyObservable<CorrectionImpactSnapshot> year_;
    LazyObservable<CorrectionImpactSnapshot> someUnlocked_;
    LazyObservable<CorrectionImpactSnapshot> allUnlocked_;
};

// The statistics pages over the week of use, as the settings window shows them.
void registerStatisticsPages(SettingsPageRegistry& pages, StatisticsSamples& samples);

// Each statistics page over each sample. `texts` and `samples` must outlive the entries.
std::vector<GalleryEntry> statisticsGallery(const LocalizedBundle& texts, StatisticsSamples& samples);

}  // namespace orv
