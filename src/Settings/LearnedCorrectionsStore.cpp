#include "Settings/LearnedCorrectionsStore.hpp"

#include "Detection/LayoutConverter.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/Keys/TypingSettingsKeys.hpp"
#include "Settings/LearnedPairValidation.hpp"
#include "Settings/NotificationNames.hpp"
#include "Settings/Setting.hpp"
#include "Settings/StandardUserDefaults.hpp"
#include "Settings/StoredJson.hpp"
#include "Settings/StoredValueAside.hpp"
#include "Support/SharedInstance.hpp"
#include "Support/StrictJson.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace orv {
namespace {

constexpr std::string_view kEntriesKey = "learnedCorrectionsJSON";

constexpr std::int64_t kMaximumCount = std::numeric_limits<std::int64_t>::max();

std::string keyOf(std::string_view word) {
    return LayoutConverter::unshiftedKey(word);
}

// Trimmed, and NFC like all text the program keeps.
std::string cleaned(std::string_view word) {
    return unicode::nfc(unicode::trimmed(word));
}

// Most counted first, then most recent; used with a stable sort so that ties keep their order.
bool comesBefore(const LearnedCorrectionEntry& a, const LearnedCorrectionEntry& b) {
    return a.count > b.count || (a.count == b.count && a.lastUsed > b.lastUsed);
}

LearnedCorrectionsStore::Index indexOf(const std::vector<LearnedCorrectionEntry>& entries) {
    LearnedCorrectionsStore::Index index;
    for (const LearnedCorrectionEntry& entry : entries) {
        index.emplace(keyOf(entry.source), entry);
    }
    return index;
}

// A count beyond the range of the integer saturates and one below 1 reads as 1, since a stored pair was
// recorded at least once.
constexpr StrictJson::IntegerRule kCountRule{1, kMaximumCount, StrictJson::BeyondRange::saturates};

std::int64_t countValue(const nlohmann::json& json) {
    return StrictJson::integer(json, kCountRule);
}

// Text enters the program as NFC.
std::string wordValue(const nlohmann::json& json) {
    return unicode::nfc(StrictJson::string(json));
}

LearnedCorrectionEntry entryValue(const nlohmann::json& json) {
    const nlohmann::json& object = StrictJson::object(json);
    LearnedCorrectionEntry entry{StrictJson::requiredField(object, "source", wordValue),
                                 StrictJson::requiredField(object, "replacement", wordValue),
                                 StrictJson::requiredField(object, "count", countValue),
                                 StrictJson::requiredField(object, "lastUsed", StrictJson::number),
                                 LearnedCorrectionState::trusted};
    StrictJson::optionalField(object, "state", entry.state, StrictJson::enumCase<LearnedCorrectionState>);
    return entry;
}

std::string encodeEntries(const std::vector<LearnedCorrectionEntry>& entries) {
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const LearnedCorrectionEntry& entry : entries) {
        json.push_back({
            {"source", entry.source},
            {"replacement", entry.replacement},
            {"count", entry.count},
            {"lastUsed", entry.lastUsed},
            {"state", std::string(toString(entry.state))},
        });
    }
    // Every text in the list went through nfc(), which repairs broken UTF-8, so dumping cannot throw.
    return json.dump();
}

}  // namespace

LearnedCorrectionsStore::LearnedCorrectionsStore(UserDefaults& defaults, std::int64_t maxEntries)
    : defaults_(defaults), maxEntries_(std::max(maxEntries, kMinimumMaxEntries)) {}

LearnedCorrectionsStore& LearnedCorrectionsStore::shared() {
    return SharedInstance<LearnedCorrectionsStore>::get(
        [] { return std::make_unique<LearnedCorrectionsStore>(standardUserDefaults(), kSharedMaxEntries); });
}

void LearnedCorrectionsStore::installShared(UserDefaults& defaults) {
    SharedInstance<LearnedCorrectionsStore>::install(
        std::make_unique<LearnedCorrectionsStore>(defaults, kSharedMaxEntries));
}

bool LearnedCorrectionsStore::isLearningEnabled() const {
    return storedSetting(defaults_, TypingSettingsKeys::kLearnedWordsOptIn);
}

std::optional<LearnedCorrectionEntry> LearnedCorrectionsStore::entry(std::string_view word) const {
    if (!isLearningEnabled()) {
        return std::nullopt;
    }
    const Index& index = cachedState().index;
    const auto found = index.find(keyOf(word));
    return found == index.end() ? std::nullopt : std::optional<LearnedCorrectionEntry>(found->second);
}

void LearnedCorrectionsStore::record(std::string_view typed, std::string_view correction, Date at, bool isExplicit) {
    const TimeInterval time = at.timeIntervalSince1970();
    // Without a real time the list could not be ordered, nor the time stored.
    if (!isLearningEnabled() || !std::isfinite(time)) {
        return;
    }
    const std::string source = cleaned(typed);
    const std::string replacement = cleaned(correction);
    if (!LearnedCorrections::isLearnablePair(source, replacement, isExplicit)) {
        return;
    }
    std::vector<LearnedCorrectionEntry> entries = cachedState().entries;
    const std::string key = keyOf(source);
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&key](const LearnedCorrectionEntry& entry) { return keyOf(entry.source) == key; });
    if (found != entries.end()) {
        found->source = source;
        found->replacement = replacement;
        found->count = found->count < kMaximumCount ? found->count + 1 : kMaximumCount;
        found->lastUsed = time;
        if (isExplicit || found->count > 1) {
            found->state = LearnedCorrectionState::trusted;
        }
    } else {
        entries.push_back({source, replacement, 1, time,
                           isExplicit ? LearnedCorrectionState::trusted : LearnedCorrectionState::quarantine});
    }
    std::stable_sort(entries.begin(), entries.end(), comesBefore);
    if (std::int64_t(entries.size()) > maxEntries_) {
        entries.resize(std::size_t(maxEntries_));
    }
    save(std::move(entries));
}

bool LearnedCorrectionsStore::weaken(std::string_view source, std::string_view replacement) {
    const std::string key = keyOf(source);
    const std::string loweredReplacement = unicode::lowercased(replacement);
    std::vector<LearnedCorrectionEntry> entries = cachedState().entries;
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const LearnedCorrectionEntry& entry) {
        return keyOf(entry.source) == key && unicode::lowercased(entry.replacement) == loweredReplacement;
    });
    if (found == entries.end()) {
        return false;
    }
    if (found->count < 2) {
        entries.erase(found);
    } else {
        --found->count;
        found->state = LearnedCorrectionState::quarantine;
    }
    save(std::move(entries));
    return true;
}

const LearnedCorrectionsStore::CachedState& LearnedCorrectionsStore::cachedState() const {
    if (!cache_) {
        StoredElements<std::vector<LearnedCorrectionEntry>> read =
            readEachElement(readStoredJson(defaults_, kEntriesKey), kEntriesKey, entryValue);
        std::vector<LearnedCorrectionEntry> entries = std::move(read.values);
        unreadPart_ = std::move(read.problem);
        // Pairs that are no longer learnable are left out but stay stored until the next save rewrites the list.
        std::erase_if(entries, [](const LearnedCorrectionEntry& entry) {
            return !LearnedCorrections::isLearnablePair(entry.source, entry.replacement,
                                                        entry.state == LearnedCorrectionState::trusted);
        });
        // Two pairs with one key (a hand edit, another version) become the first of them, which is the one that
        // lookups answer and recordings update.
        Index index;
        std::erase_if(entries, [&index](const LearnedCorrectionEntry& entry) {
            return !index.emplace(keyOf(entry.source), entry).second;
        });
        cache_ = CachedState{std::move(entries), std::move(index)};
    }
    return *cache_;
}

bool LearnedCorrectionsStore::updatePair(std::string_view oldSource, std::string_view source,
                                         std::string_view replacement) {
    const std::string oldKey = keyOf(cleaned(oldSource));
    const std::string newSource = cleaned(source);
    const std::string newReplacement = cleaned(replacement);
    const std::string newKey = keyOf(newSource);
    if (oldKey.empty() || !LearnedCorrections::isLearnablePair(newSource, newReplacement, false)) {
        return false;
    }
    std::vector<LearnedCorrectionEntry> entries = cachedState().entries;
    const auto found = std::find_if(entries.begin(), entries.end(), [&oldKey](const LearnedCorrectionEntry& entry) {
        return keyOf(entry.source) == oldKey;
    });
    if (found == entries.end()) {
        return false;
    }
    // An edit never merges two pairs.
    for (auto other = entries.begin(); other != entries.end(); ++other) {
        if (other != found && keyOf(other->source) == newKey) {
            return false;
        }
    }
    found->source = newSource;
    found->replacement = newReplacement;
    save(std::move(entries));
    return true;
}

void LearnedCorrectionsStore::remove(std::string_view source) {
    const std::string key = keyOf(cleaned(source));
    if (key.empty()) {
        return;
    }
    std::vector<LearnedCorrectionEntry> entries = cachedState().entries;
    const std::size_t removed =
        std::erase_if(entries, [&key](const LearnedCorrectionEntry& entry) { return keyOf(entry.source) == key; });
    if (removed > 0) {
        save(std::move(entries));
    }
}

void LearnedCorrectionsStore::removeAll() {
    defaults_.remove(kEntriesKey);
    cache_.reset();
    unreadPart_.reset();
    NotificationCenter::defaultCenter().post(std::string(kLearnedCorrectionsChangedNotification), this);
}

void LearnedCorrectionsStore::save(std::vector<LearnedCorrectionEntry> entries) {
    keepUnreadValueAside(defaults_, kEntriesKey, std::exchange(unreadPart_, std::nullopt));
    const std::string text = encodeEntries(entries);
    defaults_.set(kEntriesKey, PropertyListValue::Data(text.begin(), text.end()));
    Index index = indexOf(entries);
    cache_ = CachedState{std::move(entries), std::move(index)};
    NotificationCenter::defaultCenter().post(std::string(kLearnedCorrectionsChangedNotification), this);
}

}  // namespace orv
