#include "Stats/CorrectionStats.hpp"

#include "Stats/SaturatingMath.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

double unroundedSecondsSaved(std::int64_t keystrokes, double wordsPerMinute) {
    const double keystrokesPerSecond =
        wordsPerMinute >= 1.0 ? std::min(wordsPerMinute, CorrectionStats::wordsPerMinuteCap) * 5.0 / 60.0
                              : 1.0 / 12.0;
    return static_cast<double>(keystrokes) / keystrokesPerSecond * CorrectionStats::timeSavedFactor;
}

}  // namespace

std::optional<double> CorrectionStats::measuredWordsPerMinute(std::int64_t characters, double seconds) {
    if (characters < 25 || !(seconds >= 5.0)) {
        return std::nullopt;
    }
    return (static_cast<double>(characters) / 5.0) / (seconds / 60.0);
}

bool CorrectionStats::containsCyrillic(std::string_view text) {
    // U+0400 to U+04FF are exactly the two-byte sequences led by 0xD0 to 0xD3.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto trail = static_cast<unsigned char>(text[i + 1]);
        if (lead >= 0xD0 && lead <= 0xD3 && (trail & 0xC0) == 0x80) {
            return true;
        }
    }
    return false;
}

std::int64_t CorrectionStats::keystrokes(std::string_view original, std::string_view replacement) {
    return saturatingAdd(static_cast<std::int64_t>(unicode::graphemeCount(original)),
                         static_cast<std::int64_t>(unicode::graphemeCount(replacement)));
}

std::optional<std::int64_t> CorrectionStats::creditedKeystrokes(std::int64_t saved, std::int64_t corrections) {
    if (corrections < 1) {
        return std::max<std::int64_t>(saved, 0);
    }
    if (saved < 1) {
        return checkedMultiply(corrections, keystrokesPerCorrection);
    }
    const std::int64_t covered = saved / 2;
    if (covered >= corrections) {
        return saved;
    }
    const std::optional<std::int64_t> uncovered = checkedMultiply(corrections - covered, keystrokesPerCorrection);
    return uncovered ? checkedAdd(saved, *uncovered) : std::nullopt;
}

std::int64_t CorrectionStats::estimatedSecondsSaved(std::int64_t keystrokes, double wordsPerMinute) {
    return keystrokes < 1 ? 0 : saturatingRound(unroundedSecondsSaved(keystrokes, wordsPerMinute));
}

std::optional<std::int64_t> CorrectionStats::checkedSecondsSaved(std::int64_t keystrokes, double wordsPerMinute) {
    return keystrokes < 1 ? 0 : checkedRound(unroundedSecondsSaved(keystrokes, wordsPerMinute));
}

}  // namespace orv
