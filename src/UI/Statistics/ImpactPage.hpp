#pragma once

#include "Settings/HotkeyAction.hpp"
#include "Stats/CorrectionImpactSnapshot.hpp"
#include "Stats/StatsCalendar.hpp"
#include "Support/Clock.hpp"
#include "Support/LazyObservable.hpp"
#include "Support/Signal.hpp"
#include "UI/Statistics/StatisticsLocale.hpp"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace orv {

class AppLayoutSuggestionChip;
class LocalizedBundle;
class OVButton;
class SettingsPageRegistry;
class SettingsStore;
class TimeSavedHero;

// What the Impact page works with; all of it outlives the page.
struct ImpactPageServices {
    // The controller's statistics, published again after every change.
    LazyObservable<CorrectionImpactSnapshot>& snapshot;
    const ClockProtocol& clock;
    const StatsCalendar& calendar;
    // The interface language's locale, read when the page is made.
    std::function<std::string()> interfaceLocale;
    // The answers to the layout suggestion shown; each publishes the statistics again.
    std::function<void(const AppLayoutSuggestion&)> applySuggestion;
    std::function<void(const AppLayoutSuggestion&)> snoozeSuggestion;
    std::function<void(const AppLayoutSuggestion&)> dismissSuggestion;
    // Hands the typing counted so far to the statistics, deletes them and publishes the empty ones.
    std::function<void()> clearStatistics;
    // Whether correction is on, the Fix last word shortcut and the tap key, and the shortcuts that failed to
    // register as the controller publishes them: the page without corrections names a way to fix a word that works.
    SettingsStore& settings;
    Observable<std::map<HotkeyAction, std::int32_t>>& hotkeyRegistrationErrors;
};

// The Impact page: the time the corrections saved, the layout suggestion when there is one, the latest
// corrections (before the first, a way to fix one) and a footer that clears the statistics once the user confirms.
// It follows the published statistics and hotkeys while it exists and keeps none of its own.
class ImpactScreenView : public QWidget {
public:
    ImpactScreenView(const LocalizedBundle& texts, ImpactPageServices services, QWidget* parent = nullptr);

    TimeSavedHero* hero() const { return hero_; }
    // Null while the statistics offer no suggestion.
    AppLayoutSuggestionChip* suggestionChip() const { return chip_; }
    // The corrections the table lists, newest first.
    int shownCorrections() const { return shownCorrections_; }

private:
    void showSnapshot(const CorrectionImpactSnapshot& snapshot);
    // Draws the invitation again, when it is shown, as the ways to fix a word change.
    void showWaysToFixAWord();
    QWidget* recentCorrections(const CorrectionImpactSnapshot& snapshot, double now);
    void askToClear();
    CalendarDay today() const;

    const LocalizedBundle& texts_;
    ImpactPageServices services_;
    StatisticsLocale locale_;
    TimeSavedHero* hero_ = nullptr;
    AppLayoutSuggestionChip* chip_ = nullptr;
    QVBoxLayout* chipHolder_ = nullptr;
    // The chip with the space under it.
    QWidget* chipSlot_ = nullptr;
    QWidget* sectionHeader_ = nullptr;
    QVBoxLayout* sectionHolder_ = nullptr;
    QWidget* recent_ = nullptr;
    QVBoxLayout* recentHolder_ = nullptr;
    QLabel* footer_ = nullptr;
    int shownCorrections_ = 0;
    std::vector<Subscription> subscriptions_;
};

void registerImpactPage(SettingsPageRegistry& pages, ImpactPageServices services);

}  // namespace orv
