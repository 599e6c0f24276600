#pragma once

#include "Stats/CorrectionStatsState.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv {

// The entries of one large keyed collection of the document that changed since it was last handed over.
class EntryChanges {
public:
    void changed(std::string_view key) {
        ++version_;
        if (!replaced_) {
            keys_.emplace(key);
        }
    }
    void replaced() {
        ++version_;
        replaced_ = true;
        keys_.clear();
    }
    // Moves with every change, handed over or not, so that whatever was made from the collection can tell.
    std::uint64_t version() const { return version_; }
    bool isReplaced() const { return replaced_; }
    const std::set<std::string, std::less<>>& keys() const { return keys_; }
    void clear() {
        replaced_ = false;
        keys_.clear();
    }

private:
    // Starts replaced: nothing has been handed over yet.
    bool replaced_ = true;
    std::uint64_t version_ = 0;
    std::set<std::string, std::less<>> keys_;
};

// The document's entries as they stand now, or none for one removed.
template <class Value>
struct EntryDelta {
    bool replaced = false;
    std::vector<std::pair<std::string, std::optional<Value>>> entries;
};

// The smaller collections of the document that travel whole, and only in the delta after they changed: most
// writes come from typing, which changes none of them. The examples travel whole only after a change other than
// examples added at the front.
struct WholeCollections {
    bool examples = true;
    bool achievements = true;
    bool suggestionAnswers = true;
    bool autoModes = true;
};

// An unlock added since the last delta, of the achievement at the catalog index: its id is the catalog's.
struct AddedUnlock {
    std::size_t catalogIndex = 0;
    TimeInterval unlockedAt = 0;
    std::optional<std::string> period;
};

// What changed in the document since the last delta, made so that a copy kept elsewhere follows it exactly
// without the document being copied: every other field travels, except the collections of words and
// applications, which a year of use makes large and a correction changes in one entry; of those only the
// changed entries travel, unless the collection was replaced.
struct CorrectionStatsDelta {
    CorrectionStatsState fields;
    // While the examples do not travel whole: those added at the front since the last delta, newest first, and how
    // many the list then holds, so that the copy takes the new ones and drops those pushed past the end.
    std::vector<CorrectionExample> newExamples;
    std::size_t exampleCount = 0;
    // While the unlocks do not travel whole: those added since the last delta, which the copy takes as they are.
    std::vector<AddedUnlock> addedUnlocks;
    EntryDelta<WordStat> monthlyWords;
    EntryDelta<WordStat> lifetimeWords;
    EntryDelta<AppCorrectionStat> apps;
    // Those of them in `fields`; the others are left as they are in the copy.
    WholeCollections travelling;

    // Brings a copy that has taken every delta before this one to the document this one was taken from. The delta
    // is left with the copy's earlier buffers and no collections, ready to be taken into again without allocating.
    void applyTo(CorrectionStatsState& copy);
};

// Notes the changes to the large collections as the store makes them. Until the first delta, and after the
// document was replaced, the next delta carries the whole document.
class CorrectionStatsChanges {
public:
    CorrectionStatsChanges();

    EntryChanges monthlyWords;
    EntryChanges lifetimeWords;
    EntryChanges apps;
    // Which of them changed since the last delta; all of them until the first one.
    WholeCollections changedWhole;

    // One example added at the front of the list, which then lost any beyond its bound.
    void exampleAdded() {
        if (!changedWhole.examples) {
            ++newExamples_;
        }
    }
    // The achievement at the catalog index unlocked, the unlocks changing no other way.
    void achievementUnlocked(std::size_t catalogIndex) {
        if (!changedWhole.achievements) {
            unlockedSince_.push_back(catalogIndex);
        }
        ++achievementsVersion_;
    }
    // Moves with every change to the unlocks, as EntryChanges::version() does.
    std::uint64_t achievementsVersion() const { return achievementsVersion_; }

    void documentReplaced() {
        monthlyWords.replaced();
        lifetimeWords.replaced();
        apps.replaced();
        changedWhole = WholeCollections{};
        newExamples_ = 0;
        unlockedSince_.clear();
        ++achievementsVersion_;
    }
    // The copy kept elsewhere was just made from the document as it stands: the next delta carries only what
    // changes from here on.
    void copyInStep() {
        monthlyWords.clear();
        lifetimeWords.clear();
        apps.clear();
        changedWhole = WholeCollections{false, false, false, false};
        newExamples_ = 0;
        unlockedSince_.clear();
    }
    // The changes since the last delta, taken from the document, which is the same again afterwards, into a delta
    // whose buffers are reused.
    void take(CorrectionStatsState& document, CorrectionStatsDelta& delta);

private:
    std::uint64_t achievementsVersion_ = 0;
    // Examples added since the last delta while the list changed no other way.
    std::size_t newExamples_ = 0;
    // The catalog indices of the achievements unlocked since the last delta, none while the unlocks travel whole. Room
    // for the whole catalog is made at once: each achievement unlocks at most once between two deltas.
    std::vector<std::size_t> unlockedSince_;
};

}  // namespace orv
