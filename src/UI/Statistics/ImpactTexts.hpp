#pragma once

#include "Settings/Hotkey.hpp"
#include "Settings/HotkeyAction.hpp"
#include "Settings/LayoutSwitchTrigger.hpp"
#include "Stats/CorrectionImpactSnapshot.hpp"
#include "Stats/StatsCalendar.hpp"
#include "UI/Statistics/StatisticsLocale.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The sentences of the Impact page, its time-saved card and its layout suggestion, from a statistics snapshot.
namespace orv {
class SettingsStore;
}

namespace orv::ImpactTexts {

// A whole count with the locale's thousands separator: "1,204".
std::string groupedCount(std::int64_t count, const StatisticsLocale& locale);

// Time-saved card.
// The saved keystrokes the caption names: measured ones, topped up at 12 for each correction they do not cover.
std::int64_t displayedSavedKeystrokes(const CorrectionImpactSnapshot& snapshot);
// "1,204 fixes · 9,870 saved keys", or the invitation before the first correction.
std::string summaryText(const CorrectionImpactSnapshot& snapshot, const StatisticsLocale& locale);
// "≈ 6 h 5 min per year at this pace", from what the retained days saved over their own span; none before a
// second is saved.
std::optional<std::string> projectionText(const CorrectionImpactSnapshot& snapshot, CalendarDay today,
                                          const StatisticsLocale& locale);
// The last 30 buckets' seven days ending today, for the card's chart.
std::vector<DailyCorrectionBucket> chartWindow(const CorrectionImpactSnapshot& snapshot, CalendarDay today);

// Impact page.
// "5 entries": the recent corrections the snapshot keeps, whatever their age.
std::string recentCaption(const CorrectionImpactSnapshot& snapshot, const StatisticsLocale& locale);
// "Last activity: 5 min ago · 12 fixes stored locally"; `now` in seconds since 1970.
std::string footerText(const CorrectionImpactSnapshot& snapshot, double now, const StatisticsLocale& locale);
// "EN → RU".
std::string layoutChange(const CorrectionExample& example);

// The ways the user has of having a word fixed now, which the empty page's invitation names.
struct WaysToFixAWord {
    bool correctionOn = true;
    // The Fix last word shortcut while it is registered; none while it is not asked for or the desktop refused it.
    std::optional<Hotkey> fixLastWordHotkey;
    LayoutSwitchTrigger tapKey = LayoutSwitchTrigger::off;
};

// Read from the settings and the failed registrations the hotkey coordinator last reported: the Fix last word
// shortcut is asked for while correction is on.
WaysToFixAWord waysToFixAWord(const SettingsStore& settings,
                              const std::map<HotkeyAction, std::int32_t>& registrationErrors);

// The invitation of an Impact page without corrections, localized: type "ghbdtn", then press the Fix last word
// shortcut; where none is registered, double-tap the tap key; where that is off too, set a shortcut; while
// correction is off, turn it on.
std::string emptyStateMessage(const WaysToFixAWord& ways, const LocalizedBundle& texts);

// Layout suggestion.
std::string suggestionTitle(const AppLayoutSuggestion& suggestion, const LocalizedBundle& texts);
std::string suggestionQuestion(const AppLayoutSuggestion& suggestion, const LocalizedBundle& texts);

// How the chip's three buttons fit the width they are given: all in a row, Hide under the other two, or one
// under another. The first arrangement that fits wins; the last when none does.
enum class ButtonArrangement { oneRow, hideBelow, column };
ButtonArrangement buttonArrangement(double available, double apply, double later, double hide, double spacing);

}  // namespace orv::ImpactTexts
