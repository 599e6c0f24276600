#pragma once

#include "KitGallery.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/HotkeyAction.hpp"
#include "Settings/SettingsStore.hpp"
#include "Stats/CorrectionImpactSnapshot.hpp"
#include "Support/Clock.hpp"
#include "Support/LazyObservable.hpp"
#include "Support/Signal.hpp"
#include "UI/Statistics/StatisticsPageServices.hpp"

#include <cstdint>
#include <map>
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
    // The settings the Impact page reads the ways to fix a word from: the defaults, correction on.
    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    // No hotkey failed to register, or Fix last word's shortcut is taken, as window managers keep Alt+Space.
    Observable<std::map<HotkeyAction, std::int32_t>> allRegistered;
    Observable<std::map<HotkeyAction, std::int32_t>> fixLastWordTaken;
};

// The Impact page over a week of statistics, as the settings window shows it.
void registerImpactSamplePage(SettingsPageRegistry& pages, StatisticsSamples& samples);

// The Typing speed page over a week of statistics and the Achievements page with some unlocked.
void registerTypingSpeedAndAchievementsSamplePages(SettingsPageRegistry& pages, StatisticsSamples& samples);

// The Impact page over each sample, and on a first run on the X session with Fix last word's shortcut taken; the
// Typing speed page on a first run, after a week and after a year, and the Achievements page with none, some and
// all unlocked. `texts`, `x11Texts` and `samples` must outlive the entries.
std::vector<GalleryEntry> statisticsGallery(const LocalizedBundle& texts, const LocalizedBundle& x11Texts,
                                            StatisticsSamples& samples);

}  // namespace orv
