#include "Settings/NegativeCorrectionsStore.hpp"

#include "Detection/LayoutConverter.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/NotificationNames.hpp"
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

using Entry = NegativeCorrectionEntry;
using Entries = std::vector<NegativeCorrectionEntry>;

constexpr std::string_view kListKey = "negativeCorrectionsJSON";

// Text enters the program as NFC, so comparing bytes compares canonically.
std::string blockedWordValue(const nlohmann::json& json) {
    return unicode::nfc(StrictJson::string(json));
}

// Only a whole number that fits; 1e30 is not a count.
std::int64_t blockedCountValue(const nlohmann::json& json) {
    return StrictJson::integer(json, {});
}

// A missing mode is pairOnly.
Entry blockedEntryValue(const nlohmann::json& json) {
    const nlohmann::json& object = StrictJson::object(json);
    Entry entry{StrictJson::requiredField(object, "source", blockedWordValue),
                StrictJson::requiredField(object, "replacement", blockedWordValue),
                StrictJson::requiredField(object, "count", blockedCountValue),
                StrictJson::requiredField(object, "lastUsed", StrictJson::number), NegativeCorrectionMode::pairOnly};
    StrictJson::optionalField(object, "mode", entry.mode, StrictJson::enumCase<NegativeCorrectionMode>);
    return entry;
}

nlohmann::json encodeBlockedEntries(const Entries& entries) {
    nlohmann::json array = nlohmann::json::array();
    for (const Entry& entry : entries) {
        nlohmann::json object = nlohmann::json::object();
        object["source"] = entry.source;
        object["replacement"] = entry.replacement;
        object["count"] = entry.count;
        object["lastUsed"] = entry.lastUsed;
        object["mode"] = std::string(toString(entry.mode));
        array.push_back(std::move(object));
    }
    return array;
}

NegativeCorrectionsProviding::CachedKeys keysOf(Entries entries) {
    NegativeCorrectionsProviding::CachedKeys keys{std::move(entries), {}, {}};
    for (const Entry& entry : keys.entries) {
        keys.blockedKeys.insert(NegativeCorrections::pairKey(entry.source, entry.replacement));
        if (entry.mode == NegativeCorrectionMode::sourceWide) {
            keys.sourceWideKeys.insert(NegativeCorrections::sourceKey(entry.source));
        }
    }
    return keys;
}

bool blockedComesBefore(const Entry& a, const Entry& b) {
    return a.count != b.count ? a.count > b.count : a.lastUsed > b.lastUsed;
}

// Whitespace and line breaks end a word, and the key separator would make two pairs share a key.
bool isRecordableWord(std::string_view word) {
    if (word.empty() || word.find(NegativeCorrections::kKeySeparator) != std::string_view::npos) {
        return false;
    }
    const std::u32string scalars = unicode::scalars(word);
    return std::none_of(scalars.begin(), scalars.end(), unicode::isWhiteSpace);
}

}  // namespace

std::string_view toString(NegativeCorrectionMode mode) {
    switch (mode) {
        case NegativeCorrectionMode::pairOnly: return "pairOnly";
        case NegativeCorrectionMode::sourceWide: return "sourceWide";
    }
    return "pairOnly";
}

template <>
std::optional<NegativeCorrectionMode> fromString<NegativeCorrectionMode>(std::string_view text) {
    return caseNamed(text, kAllNegativeCorrectionModes);
}

std::string NegativeCorrections::sourceKey(std::string_view source) {
    return LayoutConverter::unshiftedKey(source);
}

std::string NegativeCorrections::pairKey(std::string_view source, std::string_view replacement) {
    std::string key = sourceKey(source);
    key += kKeySeparator;
    key += unicode::lowercased(replacement);
    return key;
}

NegativeCorrectionsStore::NegativeCorrectionsStore(UserDefaults& defaults, std::int64_t maxEntries)
    : defaults_(defaults), maxEntries_(std::max(maxEntries, kMinimumMaxEntries)) {}

NegativeCorrectionsStore& NegativeCorrectionsStore::shared() {
    return SharedInstance<NegativeCorrectionsStore>::get(
        [] { return std::make_unique<NegativeCorrectionsStore>(standardUserDefaults(), kSharedMaxEntries); });
}

void NegativeCorrectionsStore::installShared(UserDefaults& defaults) {
    SharedInstance<NegativeCorrectionsStore>::install(
        std::make_unique<NegativeCorrectionsStore>(defaults, kSharedMaxEntries));
}

void NegativeCorrectionsStore::record(std::string_view source, std::string_view replacement,
                                      NegativeCorrectionMode mode, Date at) {
    std::string trimmedSource = unicode::nfc(unicode::trimmed(source));
    std::string trimmedReplacement = unicode::nfc(unicode::trimmed(replacement));
    // Both are NFC, so equal bytes are canonically equivalent words.
    if (trimmedSource == trimmedReplacement || !isRecordableWord(trimmedSource) ||
        !isRecordableWord(trimmedReplacement)) {
        return;
    }
    // A time no JSON number can hold would leave a list that cannot be saved.
    const double lastUsed = at.timeIntervalSince1970();
    if (!std::isfinite(lastUsed)) {
        return;
    }

    Entries entries = cachedKeys().entries;
    const std::string key = NegativeCorrections::sourceKey(trimmedSource);
    const auto match = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
        return entry.replacement == trimmedReplacement && NegativeCorrections::sourceKey(entry.source) == key;
    });
    if (match != entries.end()) {
        // A count read from the stored list may already be at the limit.
        if (match->count < std::numeric_limits<std::int64_t>::max()) {
            ++match->count;
        }
        match->lastUsed = lastUsed;
        // A block only ever widens.
        if (mode == NegativeCorrectionMode::sourceWide) {
            match->mode = NegativeCorrectionMode::sourceWide;
        }
    } else {
        entries.push_back(Entry{std::move(trimmedSource), std::move(trimmedReplacement), 1, lastUsed, mode});
    }

    std::stable_sort(entries.begin(), entries.end(), blockedComesBefore);
    if (entries.size() > static_cast<std::size_t>(maxEntries_)) {
        entries.resize(static_cast<std::size_t>(maxEntries_));
    }
    save(std::move(entries));
}

const NegativeCorrectionsProviding::CachedKeys& NegativeCorrectionsStore::cachedKeys() const {
    if (!cached_) {
        StoredElements<Entries> read =
            readEachElement(readStoredJson(defaults_, kListKey), kListKey, blockedEntryValue);
        unreadPart_ = std::move(read.problem);
        cached_ = keysOf(std::move(read.values));
    }
    return *cached_;
}

bool NegativeCorrectionsProviding::isBlocked(std::string_view source, std::string_view replacement) const {
    return cachedKeys().blockedKeys.contains(NegativeCorrections::pairKey(source, replacement));
}

bool NegativeCorrectionsProviding::isSourceWideBlocked(std::string_view source) const {
    return cachedKeys().sourceWideKeys.contains(NegativeCorrections::sourceKey(source));
}

bool NegativeCorrectionsStore::remove(std::string_view source, std::string_view replacement) {
    const std::string key = NegativeCorrections::sourceKey(source);
    const std::string lowered = unicode::lowercased(replacement);
    Entries entries = cachedKeys().entries;
    const auto match = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
        return NegativeCorrections::sourceKey(entry.source) == key && unicode::lowercased(entry.replacement) == lowered;
    });
    if (match == entries.end()) {
        return false;
    }
    entries.erase(match);
    save(std::move(entries));
    return true;
}

std::size_t NegativeCorrectionsStore::removeAll(std::string_view source) {
    const std::string key = NegativeCorrections::sourceKey(source);
    Entries entries = cachedKeys().entries;
    const std::size_t removed =
        std::erase_if(entries, [&](const Entry& entry) { return NegativeCorrections::sourceKey(entry.source) == key; });
    if (removed > 0) {
        save(std::move(entries));
    }
    return removed;
}

void NegativeCorrectionsStore::removeAll() {
    defaults_.remove(kListKey);
    cached_.reset();
    unreadPart_.reset();
    NotificationCenter::defaultCenter().post(std::string(kNegativeCorrectionsChangedNotification), this);
}

void NegativeCorrectionsStore::save(Entries entries) {
    keepUnreadValueAside(defaults_, kListKey, std::exchange(unreadPart_, std::nullopt));
    // Recorded words went through nfc() and stored ones through the JSON parser, so all are valid UTF-8, and
    // every time is finite: the list always encodes.
    writeStoredJson(defaults_, kListKey, encodeBlockedEntries(entries));
    cached_ = keysOf(std::move(entries));
    NotificationCenter::defaultCenter().post(std::string(kNegativeCorrectionsChangedNotification), this);
}

}  // namespace orv
