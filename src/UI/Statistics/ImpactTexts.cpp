#include "UI/Statistics/ImpactTexts.hpp"

#include "Settings/HotkeyText.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/PluralNouns.hpp"
#include "Settings/SettingsStore.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/SaturatingMath.hpp"
#include "UI/Statistics/ImpactMetrics.hpp"

#include <algorithm>
#include <initializer_list>

namespace orv::ImpactTexts {
namespace {

constexpr std::size_t kChartSourceDays = 30;
constexpr const char* kSeparator = " · ";

// Each "%@" or "%d" of a format takes the next argument, already written out. A translation is never handed to
// printf, so a stray conversion in it reads nothing.
std::string formatted(std::string_view format, std::initializer_list<std::string> arguments) {
    std::string text;
    auto next = arguments.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i, 2);
        if ((rest == "%@" || rest == "%d") && next != arguments.end()) {
            text += *next++;
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

// The shortcut in a sentence, named as the desktop names its keys; Space, which no key cap prints, in the interface
// language ("Alt+Пробел").
std::string shortcutInSentence(const Hotkey& hotkey, const LocalizedBundle& texts) {
    const std::string shortcut = shortcutText(hotkey, texts.vocabulary());
    if (hotkey.keyCode != Hotkey::kSpaceKey) {
        return shortcut;
    }
    const std::size_t keyLength = keyName(hotkey.keyCode, texts.vocabulary()).size();
    return shortcut.substr(0, shortcut.size() - keyLength) + texts.localizedString("Space");
}

}  // namespace

std::string groupedCount(std::int64_t count, const StatisticsLocale& locale) {
    const std::string digits = std::to_string(count);
    const std::size_t signs = count < 0 ? 1 : 0;
    std::string text = digits.substr(0, signs);
    for (std::size_t i = signs; i < digits.size(); ++i) {
        if (i > signs && (digits.size() - i) % 3 == 0) {
            text += locale.groupSeparator;
        }
        text += digits[i];
    }
    return text;
}

std::int64_t displayedSavedKeystrokes(const CorrectionImpactSnapshot& snapshot) {
    return orLargestCount(CorrectionStats::creditedKeystrokes(snapshot.savedKeystrokes, snapshot.lifetimeCorrections));
}

std::string summaryText(const CorrectionImpactSnapshot& snapshot, const StatisticsLocale& locale) {
    const std::int64_t corrections = snapshot.lifetimeCorrections;
    if (corrections == 0) {
        return locale.texts.localizedString("starts with your first correction");
    }
    const bool russian = locale.isRussian();
    const std::int64_t keystrokes = displayedSavedKeystrokes(snapshot);
    return groupedCount(corrections, locale) + " " + std::string(PluralNouns::fixes(corrections, russian)) +
           kSeparator + groupedCount(keystrokes, locale) + " " +
           std::string(PluralNouns::savedKeystrokes(keystrokes, russian));
}

std::optional<std::string> projectionText(const CorrectionImpactSnapshot& snapshot, CalendarDay today,
                                          const StatisticsLocale& locale) {
    // The store keeps only the latest days, so the lifetime figure over their span would grow with every day
    // that drops out of them.
    const std::optional<std::int64_t> projected = ImpactMetrics::yearlyProjection(
        ImpactMetrics::secondsSaved(snapshot.dailyBuckets), snapshot.dailyBuckets, today);
    if (!projected) {
        return std::nullopt;
    }
    return formatted(locale.texts.localizedString("≈ %@ per year at this pace"),
                     {ImpactMetrics::durationText(*projected, locale.texts)});
}

std::vector<DailyCorrectionBucket> chartWindow(const CorrectionImpactSnapshot& snapshot, CalendarDay today) {
    const std::vector<DailyCorrectionBucket>& buckets = snapshot.dailyBuckets;
    const std::size_t start = buckets.size() > kChartSourceDays ? buckets.size() - kChartSourceDays : 0;
    return ImpactMetrics::lastSevenDays({buckets.begin() + static_cast<std::ptrdiff_t>(start), buckets.end()}, today);
}

std::string recentCaption(const CorrectionImpactSnapshot& snapshot, const StatisticsLocale& locale) {
    const auto count = static_cast<std::int64_t>(snapshot.recentExamples.size());
    return std::to_string(count) + " " + std::string(PluralNouns::entries(count, locale.isRussian()));
}

WaysToFixAWord waysToFixAWord(const SettingsStore& settings,
                              const std::map<HotkeyAction, std::int32_t>& registrationErrors) {
    WaysToFixAWord ways{.correctionOn = settings.isEnabled(),
                        .fixLastWordHotkey = std::nullopt,
                        .tapKey = settings.layoutSwitchTrigger()};
    if (ways.correctionOn && !registrationErrors.contains(HotkeyAction::fixLastWord)) {
        ways.fixLastWordHotkey = settings.hotkey(HotkeyAction::fixLastWord);
    }
    return ways;
}

std::string emptyStateMessage(const WaysToFixAWord& ways, const LocalizedBundle& texts) {
    if (!ways.correctionOn) {
        return texts.localizedString(
            "Your stats will appear after Orvelandis fixes text. Typing is off: turn on the Typing switch at the top "
            "of this window to have words fixed.");
    }
    if (ways.fixLastWordHotkey) {
        return formatted(texts.localizedString("Your stats will appear after Orvelandis fixes text. Try typing "
                                               "'ghbdtn' in any text field, then press %@."),
                         {shortcutInSentence(*ways.fixLastWordHotkey, texts)});
    }
    // Under some window managers the shortcut is taken; the tap key still fixes the word.
    if (ways.tapKey != LayoutSwitchTrigger::off) {
        return formatted(texts.localizedString("Your stats will appear after Orvelandis fixes text. Try typing "
                                               "'ghbdtn' in any text field, then double-tap %@."),
                         {displayName(ways.tapKey, texts)});
    }
    return texts.localizedString(
        "Your stats will appear after Orvelandis fixes text. No shortcut fixes a word now: set one for Fix last word "
        "on the Hotkeys page, then type 'ghbdtn' in any text field and press it.");
}

std::string footerText(const CorrectionImpactSnapshot& snapshot, double now, const StatisticsLocale& locale) {
    const LocalizedBundle& texts = locale.texts;
    const std::string lastActivity =
        snapshot.recentExamples.empty()
            ? texts.localizedString("no activity")
            : ImpactMetrics::relativeTimeText(now - snapshot.recentExamples.front().timestamp, locale);
    const std::int64_t fixes = snapshot.lifetimeCorrections;
    const bool russian = locale.isRussian();
    // The verb agrees with the count, as the noun does: "21 исправление хранится".
    const char* stored = PluralNouns::takesOneForm(fixes, russian) ? "stored locally (one fix)" : "stored locally";
    return texts.localizedString("Last activity") + ": " + lastActivity + kSeparator + std::to_string(fixes) + " " +
           std::string(PluralNouns::fixes(fixes, russian)) + " " + texts.localizedString(stored);
}

std::string layoutChange(const CorrectionExample& example) {
    return ImpactMetrics::layoutTag(example.original) + " → " + ImpactMetrics::layoutTag(example.replacement);
}

std::string suggestionTitle(const AppLayoutSuggestion& suggestion, const LocalizedBundle& texts) {
    const bool russian = suggestion.dominantLayout == SuggestedLayout::russian;
    return formatted(texts.localizedString("%@: %d times %@ was typed in %@"),
                     {suggestion.appName, std::to_string(suggestion.fixes),
                      texts.localizedString(russian ? "Russian text" : "English text"),
                      texts.localizedString(russian ? "English layout locative" : "Russian layout locative")});
}

std::string suggestionQuestion(const AppLayoutSuggestion& suggestion, const LocalizedBundle& texts) {
    const bool russian = suggestion.dominantLayout == SuggestedLayout::russian;
    return formatted(texts.localizedString("Make %@ default for %@ so new words start in the right layout?"),
                     {texts.localizedString(russian ? "Russian layout default" : "English layout default"),
                      suggestion.appName});
}

ButtonArrangement buttonArrangement(double available, double apply, double later, double hide, double spacing) {
    if (apply + later + hide + 2 * spacing <= available) {
        return ButtonArrangement::oneRow;
    }
    if (std::max(apply + later + spacing, hide) <= available) {
        return ButtonArrangement::hideBelow;
    }
    return ButtonArrangement::column;
}

}  // namespace orv::ImpactTexts
