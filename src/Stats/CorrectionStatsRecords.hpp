#pragma once

#include "Support/Date.hpp"
#include "Support/EnumStrings.hpp"
#include "Vocabulary/SuggestedLayout.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace orv {

// The records of the statistics document. Times are seconds since 1970; day identifiers are
// "%04d-%02d-%02d" in the user's calendar.

enum class CorrectionKind { manual, automatic };

inline constexpr std::array<CorrectionKind, 2> kAllCorrectionKinds = {CorrectionKind::manual,
                                                                      CorrectionKind::automatic};

std::string_view toString(CorrectionKind kind);
template <>
std::optional<CorrectionKind> fromString<CorrectionKind>(std::string_view text);

// Which way a correction went between the layouts: enToRu turns text typed in the English layout into
// Russian text.
enum class CorrectionDirection { enToRu, ruToEn, unknown };

inline constexpr std::array<CorrectionDirection, 3> kAllCorrectionDirections = {
    CorrectionDirection::enToRu, CorrectionDirection::ruToEn, CorrectionDirection::unknown};

std::string_view toString(CorrectionDirection direction);
template <>
std::optional<CorrectionDirection> fromString<CorrectionDirection>(std::string_view text);

// ruToEn when only the typed text has Cyrillic, enToRu when only the replacement has, else unknown.
CorrectionDirection correctionDirection(std::string_view original, std::string_view replacement);

// One day with activity.
struct DailyCorrectionBucket {
    DailyCorrectionBucket() = default;
    // Negative amounts, and seconds that are not a finite number, become 0. Decoding sets the fields
    // directly and keeps what was stored.
    DailyCorrectionBucket(std::string dayIdentifier, std::int64_t manualCorrections,
                          std::int64_t automaticCorrections, std::int64_t savedKeystrokes = 0,
                          std::int64_t typingCharacters = 0, double activeTypingSeconds = 0);

    std::int64_t totalCorrections() const;
    // Measured when the day has at least 25 characters over 5 seconds, else the assumed speed.
    double wordsPerMinute() const;
    bool isUsingEstimatedTypingSpeed() const;
    // What the day's corrections saved, stopping at the largest count.
    std::int64_t estimatedSecondsSaved() const;
    // The same figures, none when one of them, or a sum on the way, is beyond the range of a count.
    std::optional<std::int64_t> creditedKeystrokes() const;
    std::optional<std::int64_t> checkedSecondsSaved() const;

    std::string dayIdentifier;
    std::int64_t manualCorrections = 0;
    std::int64_t automaticCorrections = 0;
    std::int64_t savedKeystrokes = 0;
    std::int64_t typingCharacters = 0;
    double activeTypingSeconds = 0;

    bool operator==(const DailyCorrectionBucket&) const = default;
};

// A recent correction as the user saw it, both sides trimmed.
struct CorrectionExample {
    std::string id;  // milliseconds since 1970, "-", an upper-case UUID
    std::string original;
    std::string replacement;
    CorrectionKind kind = CorrectionKind::manual;
    TimeInterval timestamp = 0;

    bool operator==(const CorrectionExample&) const = default;
};

struct WordStat {
    std::int64_t count = 0;
    TimeInterval lastFixedAt = 0;
    std::string sampleOriginal;  // one as-typed form of the word

    bool operator==(const WordStat&) const = default;
};

struct AppCorrectionStat {
    AppCorrectionStat() = default;
    // Negative fix counts become 0. Decoding sets the fields directly and keeps what was stored.
    AppCorrectionStat(std::string bundleID, std::string appName, std::int64_t enToRuFixes, std::int64_t ruToEnFixes,
                      TimeInterval firstSeenAt, TimeInterval lastFixAt, std::set<std::string> distinctActiveDays);

    std::int64_t totalFixes() const;
    // The larger fix count over their sum; 0 without fixes.
    double dominantShare() const;
    // Russian when at least half of the fixes went from English to Russian; none without fixes.
    std::optional<SuggestedLayout> dominantLayout() const;

    std::string bundleID;
    std::string appName;  // the bundle identifier until a name is known
    std::int64_t enToRuFixes = 0;
    std::int64_t ruToEnFixes = 0;
    TimeInterval firstSeenAt = 0;
    TimeInterval lastFixAt = 0;
    std::set<std::string> distinctActiveDays;

    bool operator==(const AppCorrectionStat&) const = default;
};

struct AchievementUnlock {
    std::string id;
    TimeInterval unlockedAt = 0;
    std::optional<std::string> period;  // the year ("%04d"), on the yearly recap only

    bool operator==(const AchievementUnlock&) const = default;
};

struct DirectionTimestamp {
    CorrectionDirection direction = CorrectionDirection::unknown;
    TimeInterval at = 0;

    bool operator==(const DirectionTimestamp&) const = default;
};

// Built for the screens, never stored.

struct TopWord {
    std::string word;
    std::int64_t count = 0;
    std::string sampleOriginal;
    TimeInterval lastFixedAt = 0;

    bool operator==(const TopWord&) const = default;
};

struct AppLayoutSuggestion {
    std::string bundleID;
    std::string appName;
    std::int64_t fixes = 0;
    SuggestedLayout dominantLayout = SuggestedLayout::english;

    bool operator==(const AppLayoutSuggestion&) const = default;
};

// Counts the achievements need from outside the document.
struct AchievementExternalContext {
    // Negative counts become 0.
    AchievementExternalContext(std::int64_t myTermsCount = 0, std::int64_t learnedPairsCount = 0,
                               std::int64_t negativeCorrectionsCount = 0, std::int64_t appProfilesCount = 0);

    std::int64_t myTermsCount = 0;
    std::int64_t learnedPairsCount = 0;
    std::int64_t negativeCorrectionsCount = 0;
    std::int64_t appProfilesCount = 0;

    bool operator==(const AchievementExternalContext&) const = default;
};

}  // namespace orv
