#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Support/Date.hpp"
#include "Support/EnumStrings.hpp"
#include "Support/StringSet.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// How much of a correction the user rejected.
enum class NegativeCorrectionMode {
    pairOnly,    // this replacement of the source word, whatever its letter case
    sourceWide,  // every correction of the source word
};

inline constexpr std::array<NegativeCorrectionMode, 2> kAllNegativeCorrectionModes = {
    NegativeCorrectionMode::pairOnly, NegativeCorrectionMode::sourceWide};

// The stored form is the case name.
std::string_view toString(NegativeCorrectionMode mode);
template <>
std::optional<NegativeCorrectionMode> fromString<NegativeCorrectionMode>(std::string_view text);

// One rejected correction. The words stay as first recorded; later recordings only count.
struct NegativeCorrectionEntry {
    std::string source;
    std::string replacement;
    std::int64_t count = 1;
    double lastUsed = 0;  // seconds since 1970, the time of the latest recording
    NegativeCorrectionMode mode = NegativeCorrectionMode::pairOnly;

    bool operator==(const NegativeCorrectionEntry&) const = default;
};

// The look-up keys of blocked corrections, so that a word is blocked however Shift was held when it was typed
// and however the replacement is cased.
namespace NegativeCorrections {

// Joins the two words of a pair key. A recorded word never contains it, so no two pairs share a key by
// accident.
inline constexpr std::string_view kKeySeparator = "\x01";

// The unshifted key of the word.
std::string sourceKey(std::string_view source);
// The source key, the separator and the lowercased replacement.
std::string pairKey(std::string_view source, std::string_view replacement);

}  // namespace NegativeCorrections

// What the engine and the manual fix service need of the blocked corrections.
class NegativeCorrectionsProviding {
public:
    // The list and the key sets built from it, always from the same state.
    struct CachedKeys {
        // By count, then by latest use, both descending.
        std::vector<NegativeCorrectionEntry> entries;
        // The pair keys of all entries.
        StringSet blockedKeys;
        // The source keys of the sourceWide entries.
        StringSet sourceWideKeys;

        bool operator==(const CachedKeys&) const = default;
    };

    virtual ~NegativeCorrectionsProviding() = default;

    // Blocks the pair, or counts it again, at the given time. A pair of equal words, an empty word, a word
    // holding whitespace, a line break or the key separator, or a time that is not finite is not recorded.
    virtual void record(std::string_view source, std::string_view replacement, NegativeCorrectionMode mode,
                        Date at) = 0;
    // Valid until the next change of the store.
    virtual const CachedKeys& cachedKeys() const = 0;

    // Whether replacing the source by the replacement is blocked, as a pair or for the whole source.
    bool isBlocked(std::string_view source, std::string_view replacement) const;
    bool isSourceWideBlocked(std::string_view source) const;
};

// The corrections the user rejected, kept as a JSON array under "negativeCorrectionsJSON". The list and its keys
// are read once and then kept, since the engine checks them for every candidate word; changes stored by anyone
// else are seen only after removeAll(). Entries that do not decode are left out one by one, and the stored list
// is kept aside (keepStoredValueAside) before the first save replaces it. Every change is announced with
// kNegativeCorrectionsChangedNotification on the default centre, the store as object. Main thread only.
class NegativeCorrectionsStore final : public NegativeCorrectionsProviding {
public:
    static constexpr std::int64_t kSharedMaxEntries = 512;
    static constexpr std::int64_t kMinimumMaxEntries = 32;

    // A cap below kMinimumMaxEntries is raised to it.
    NegativeCorrectionsStore(UserDefaults& defaults, std::int64_t maxEntries);

    // Made on first use over the program's defaults.
    static NegativeCorrectionsStore& shared();
    // Replaces the shared store by a fresh one over these defaults; for the composition root and tests. A store
    // taken before stays alive but is no longer the shared one. The defaults must outlive it.
    static void installShared(UserDefaults& defaults);

    void record(std::string_view source, std::string_view replacement, NegativeCorrectionMode mode,
                Date at) override;
    const CachedKeys& cachedKeys() const override;

    // Removes the first entry with this source key and this replacement ignoring case; another entry with the
    // same pair key keeps the pair blocked. True when an entry was removed.
    bool remove(std::string_view source, std::string_view replacement);
    // Removes every entry with this source key, whatever its replacement and mode; returns how many.
    std::size_t removeAll(std::string_view source);
    // Forgets the stored list and the cached one.
    void removeAll();

    std::int64_t maxEntries() const { return maxEntries_; }

private:
    void save(std::vector<NegativeCorrectionEntry> entries);

    UserDefaults& defaults_;
    std::int64_t maxEntries_;
    // Absent until first needed and after removeAll().
    mutable std::optional<CachedKeys> cached_;
    // Why the stored list was not read whole; it is kept aside before the first save replaces it.
    mutable std::optional<std::string> unreadPart_;
};

}  // namespace orv
