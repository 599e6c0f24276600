#include "Stats/CorrectionStatsRecords.hpp"

#include "Stats/CorrectionStats.hpp"
#include "Stats/SaturatingMath.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv {

std::string_view toString(CorrectionKind kind) {
    switch (kind) {
        case CorrectionKind::manual: return "manual";
        case CorrectionKind::automatic: return "automatic";
    }
    return "manual";
}

template <>
std::optional<CorrectionKind> fromString<CorrectionKind>(std::string_view text) {
    return caseNamed(text, kAllCorrectionKinds);
}

std::string_view toString(CorrectionDirection direction) {
    switch (direction) {
        case CorrectionDirection::enToRu: return "enToRu";
        case CorrectionDirection::ruToEn: return "ruToEn";
        case CorrectionDirection::unknown: return "unknown";
    }
    return "unknown";
}

template <>
std::optional<CorrectionDirection> fromString<CorrectionDirection>(std::string_view text) {
    return caseNamed(text, kAllCorrectionDirections);
}

CorrectionDirection correctionDirection(std::string_view original, std::string_view replacement) {
    const bool typedCyrillic = CorrectionStats::containsCyrillic(original);
    const bool correctedCyrillic = CorrectionStats::containsCyrillic(replacement);
    if (typedCyrillic && !correctedCyrillic) {
        return CorrectionDirection::ruToEn;
    }
    if (!typedCyrillic && correctedCyrillic) {
        return CorrectionDirection::enToRu;
    }
    return CorrectionDirection::unknown;
}

DailyCorrectionBucket::DailyCorrectionBucket(std::string dayIdentifier, std::int64_t manualCorrections,
                                             std::int64_t automaticCorrections, std::int64_t savedKeystrokes,
                                             std::int64_t typingCharacters, double activeTypingSeconds)
    : dayIdentifier(std::move(dayIdentifier)),
      manualCorrections(manualCorrections),
      automaticCorrections(automaticCorrections),
      savedKeystrokes(std::max<std::int64_t>(savedKeystrokes, 0)),
      typingCharacters(std::max<std::int64_t>(typingCharacters, 0)),
      activeTypingSeconds(std::isfinite(activeTypingSeconds) ? std::max(activeTypingSeconds, 0.0) : 0.0) {}

std::int64_t DailyCorrectionBucket::totalCorrections() const {
    return saturatingAdd(manualCorrections, automaticCorrections);
}

double DailyCorrectionBucket::wordsPerMinute() const {
    return CorrectionStats::measuredWordsPerMinute(typingCharacters, activeTypingSeconds)
        .value_or(CorrectionStats::estimatedWordsPerMinute);
}

bool DailyCorrectionBucket::isUsingEstimatedTypingSpeed() const {
    return !CorrectionStats::measuredWordsPerMinute(typingCharacters, activeTypingSeconds).has_value();
}

std::int64_t DailyCorrectionBucket::estimatedSecondsSaved() const {
    const std::int64_t keystrokes =
        orLargestCount(CorrectionStats::creditedKeystrokes(savedKeystrokes, totalCorrections()));
    return CorrectionStats::estimatedSecondsSaved(keystrokes, wordsPerMinute());
}

std::optional<std::int64_t> DailyCorrectionBucket::creditedKeystrokes() const {
    const std::optional<std::int64_t> total = checkedAdd(manualCorrections, automaticCorrections);
    return total ? CorrectionStats::creditedKeystrokes(savedKeystrokes, *total) : std::nullopt;
}

std::optional<std::int64_t> DailyCorrectionBucket::checkedSecondsSaved() const {
    const std::optional<std::int64_t> keystrokes = creditedKeystrokes();
    return keystrokes ? CorrectionStats::checkedSecondsSaved(*keystrokes, wordsPerMinute()) : std::nullopt;
}

AppCorrectionStat::AppCorrectionStat(std::string bundleID, std::string appName, std::int64_t enToRuFixes,
                                     std::int64_t ruToEnFixes, TimeInterval firstSeenAt, TimeInterval lastFixAt,
                                     std::set<std::string> distinctActiveDays)
    : bundleID(std::move(bundleID)),
      appName(std::move(appName)),
      enToRuFixes(std::max<std::int64_t>(enToRuFixes, 0)),
      ruToEnFixes(std::max<std::int64_t>(ruToEnFixes, 0)),
      firstSeenAt(firstSeenAt),
      lastFixAt(lastFixAt),
      distinctActiveDays(std::move(distinctActiveDays)) {}

std::int64_t AppCorrectionStat::totalFixes() const { return saturatingAdd(enToRuFixes, ruToEnFixes); }

double AppCorrectionStat::dominantShare() const {
    const std::int64_t total = totalFixes();
    if (total < 1) {
        return 0.0;
    }
    return static_cast<double>(std::max(enToRuFixes, ruToEnFixes)) / static_cast<double>(total);
}

std::optional<SuggestedLayout> AppCorrectionStat::dominantLayout() const {
    const std::int64_t total = totalFixes();
    if (total < 1) {
        return std::nullopt;
    }
    return static_cast<double>(enToRuFixes) / static_cast<double>(total) >= 0.5 ? SuggestedLayout::russian
                                                                                : SuggestedLayout::english;
}

AchievementExternalContext::AchievementExternalContext(std::int64_t myTermsCount, std::int64_t learnedPairsCount,
                                                       std::int64_t negativeCorrectionsCount,
                                                       std::int64_t appProfilesCount)
    : myTermsCount(std::max<std::int64_t>(myTermsCount, 0)),
      learnedPairsCount(std::max<std::int64_t>(learnedPairsCount, 0)),
      negativeCorrectionsCount(std::max<std::int64_t>(negativeCorrectionsCount, 0)),
      appProfilesCount(std::max<std::int64_t>(appProfilesCount, 0)) {}

}  // namespace orv
