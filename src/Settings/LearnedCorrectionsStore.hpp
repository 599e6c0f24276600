#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Settings/LearnedCorrectionsReading.hpp"
#include "Settings/LearnedCorrectionsWriting.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orv {

// The pairs the user taught by fixing words, kept as a JSON array under "learnedCorrectionsJSON". The list is
// read once and then kept in memory with an index by key, since a lookup runs for every typed word; every
// change rewrites the whole list and posts kLearnedCorrectionsChangedNotification with the store as object.
// A pair is found by the key of its source (LayoutConverter::unshiftedKey), never by the source text; of
// stored pairs sharing a key only the first is read. Entries that do not decode are left out one by one, and
// the stored list is kept aside (keepStoredValueAside) before the first save replaces it. Main thread only.
class LearnedCorrectionsStore final : public LearnedCorrectionsReading, public LearnedCorrectionsWriting {
public:
    static constexpr std::int64_t kSharedMaxEntries = 512;
    static constexpr std::int64_t kMinimumMaxEntries = 32;

    using Index = std::unordered_map<std::string, LearnedCorrectionEntry>;

    // The list, most counted first and, within a count, most recent first, and the index of it by key.
    struct CachedState {
        std::vector<LearnedCorrectionEntry> entries;
        Index index;
    };

    // A cap below kMinimumMaxEntries is raised to it.
    LearnedCorrectionsStore(UserDefaults& defaults, std::int64_t maxEntries);

    // Made on first use over the program's defaults.
    static LearnedCorrectionsStore& shared();
    // Replaces the shared store by a fresh one over these defaults; for the composition root and tests. A store
    // taken before stays alive but is no longer the shared one. The defaults must outlive it.
    static void installShared(UserDefaults& defaults);

    bool isLearningEnabled() const override;
    std::optional<LearnedCorrectionEntry> entry(std::string_view word) const override;

    // Both words are trimmed first. A stored pair with the typed word's key takes the new spelling and one more
    // count; the list is then re-sorted and cut to the cap, which may cut off the new pair itself.
    void record(std::string_view typed, std::string_view correction, Date at, bool isExplicit) override;
    // For an undo: matches the source by key and the replacement ignoring case. The last count removes the
    // pair; otherwise it goes back to quarantine in its place. Works whether learning is on or off.
    bool weaken(std::string_view source, std::string_view replacement) override;

    // Loads the list on first use. The reference stays valid until the next change or removeAll().
    const CachedState& cachedState() const;

    // Gives the pair stored under the old source's key a new source and replacement, keeping its count, time,
    // state and place. False when the new pair is not learnable, the old one is not stored, or another pair
    // already has the new source's key.
    bool updatePair(std::string_view oldSource, std::string_view source, std::string_view replacement);
    // Removes every pair with the key of the (trimmed) word.
    void remove(std::string_view source);
    // Erases the stored list; the next read finds none.
    void removeAll();

    std::int64_t maxEntries() const { return maxEntries_; }

private:
    void save(std::vector<LearnedCorrectionEntry> entries);

    UserDefaults& defaults_;
    std::int64_t maxEntries_;
    mutable std::optional<CachedState> cache_;
    // Why the stored list was not read whole; it is kept aside before the first save replaces it.
    mutable std::optional<std::string> unreadPart_;
};

}  // namespace orv
