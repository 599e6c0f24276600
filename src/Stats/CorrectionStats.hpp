#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// The constants of the correction statistics and the estimates built on them.
struct CorrectionStats {
    static constexpr std::string_view storageKey = "correctionStatsJSON";
    // The typing speed assumed until enough typing has been measured.
    static constexpr double estimatedWordsPerMinute = 52.0;
    static constexpr double wordsPerMinuteCap = 180.0;
    // Keystrokes credited to a correction that measured keystrokes do not cover.
    static constexpr std::int64_t keystrokesPerCorrection = 12;
    // Retyping costs more than the keystrokes alone: noticing, deleting, switching the layout.
    static constexpr double timeSavedFactor = 2.5;
    static constexpr std::int64_t maxTrackedWords = 200;
    static constexpr std::int64_t maxTrackedApps = 50;
    static constexpr std::int64_t maxRecentDirections = 4;
    static constexpr std::int64_t topWordCount = 10;
    // Unlocks found together on a document's first evaluation were earned at unknown times before it, so they
    // carry this time, in seconds since 1970, instead of a real one.
    static constexpr double backfillUnlockTime = 1.0;

    // Words per minute, counting five characters a word; none below 25 characters or 5 seconds, where a
    // figure would mean little.
    static std::optional<double> measuredWordsPerMinute(std::int64_t characters, double seconds);
    // Any scalar in U+0400 to U+04FF.
    static bool containsCyrillic(std::string_view text);
    // The characters of both texts: what retyping the word by hand would have taken.
    static std::int64_t keystrokes(std::string_view original, std::string_view replacement);
    // The keystrokes corrections saved: measured ones cover one correction per two of them, and each correction
    // they do not cover is credited `keystrokesPerCorrection`. None when the credit is beyond the range of a count.
    static std::optional<std::int64_t> creditedKeystrokes(std::int64_t saved, std::int64_t corrections);
    // Whole seconds the keystrokes would take at that speed, times the time-saved factor; speeds above the
    // cap count as the cap, below 1 as 1. The estimate stops at the largest count; the checked form gives none
    // beyond it.
    static std::int64_t estimatedSecondsSaved(std::int64_t keystrokes, double wordsPerMinute);
    static std::optional<std::int64_t> checkedSecondsSaved(std::int64_t keystrokes, double wordsPerMinute);
};

}  // namespace orv
