#pragma once

#include "Stats/CorrectionStatsState.hpp"
#include "Stats/SaturatingMath.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// The statistics add the document's counts together: corrections of both kinds, 12 keystrokes for each
// correction that measured ones do not cover, the seconds those keystrokes save, the days' figures, the hours
// of the day, the directions of each application's fixes. A document in which one of those sums is beyond the
// range of a count holds figures nobody could have counted; the reader takes it as damaged.
// Names the first field whose sums do not fit, or none when they all do.
std::optional<std::string> fieldWithTotalsBeyondACount(const CorrectionStatsState& state);

// The parts of that test, for the store to ask of the figures it has just changed.
// Corrections of both kinds, the keystrokes credited to them and the seconds those save at the lifetime speed.
bool lifetimeTotalsFit(const CorrectionStatsState& state);
// Each day's credited keystrokes and the seconds they save, and their sums over the days with the characters
// typed; with the lifetime totals, which fall back on the days' keystrokes while none were measured overall.
bool dayTotalsFit(const CorrectionStatsState& state);
bool hourTotalsFit(const std::vector<std::int64_t>& hours);
bool applicationTotalsFit(const AppCorrectionStat& application);

// Counts below this cannot add up beyond the range of a count, nor can the seconds their keystrokes save: a day's
// credited keystrokes stay below 2^45 (its own and 12 for each of its corrections), those of a thousand days below
// 2^55, and the seconds they save, at most 30 a keystroke, below 2^60.
inline constexpr std::int64_t kCountFarBelowTheLargest = std::int64_t{1} << 40;
// Whether every count the reader adds up is below kCountFarBelowTheLargest.
bool countsFarBelowTheLargest(const CorrectionStatsState& state);

// Changes to the counts the reader adds up, kept while their sums still fit and taken back otherwise: the counts
// stop where they are, as a count alone stops at the largest, and the store never writes a document it refuses to
// read. The sums are looked at only once a count is no longer far below the largest, which in a document in use
// none comes near: looking walks all its days.
class TotalsGuard {
public:
    // The counts of another document are looked at again when next asked.
    void documentReplaced() { farBelowTheLargest_.reset(); }

    // Adds to a count of the document, never taking it below 0; `fit` tells whether the sums made of it still fit.
    // Gives whether the change was kept.
    template <class Fit>
    bool add(const CorrectionStatsState& state, std::int64_t& count, std::int64_t change, const Fit& fit) {
        const std::int64_t before = count;
        count = std::max<std::int64_t>(saturatingAdd(count, change), 0);
        if (fitAfterChange(state, count, fit)) {
            return true;
        }
        count = before;
        return false;
    }

    // Characters typed and the seconds they took go in together or not at all: one without the other would make a
    // speed nobody typed at.
    template <class Fit>
    bool addTyping(const CorrectionStatsState& state, std::int64_t& characters, double& seconds,
                   std::int64_t moreCharacters, double moreSeconds, const Fit& fit) {
        const std::int64_t charactersBefore = characters;
        const double secondsBefore = seconds;
        characters = saturatingAdd(characters, moreCharacters);
        seconds = saturatingAdd(seconds, moreSeconds);
        if (fitAfterChange(state, characters, fit)) {
            return true;
        }
        characters = charactersBefore;
        seconds = secondsBefore;
        return false;
    }

private:
    // The seconds a keystroke saves depend on the typing speed, but are never more than 30: the count changed is
    // all a change can take past the bound.
    template <class Fit>
    bool fitAfterChange(const CorrectionStatsState& state, std::int64_t changed, const Fit& fit) {
        if (!farBelowTheLargest_) {
            farBelowTheLargest_ = countsFarBelowTheLargest(state);
        }
        if (*farBelowTheLargest_ && changed < kCountFarBelowTheLargest) {
            return true;
        }
        farBelowTheLargest_ = false;
        return fit();
    }

    // Whether every count was far below the largest when last seen; none once the document was replaced.
    std::optional<bool> farBelowTheLargest_;
};

}  // namespace orv
