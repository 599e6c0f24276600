#include "Stats/CorrectionStatsStore.hpp"

#include "Settings/StoredValueAside.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/CorrectionStatsJson.hpp"
#include "Stats/ImpactPrivacyFilter.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <nlohmann/json.hpp>

#include <utility>

// The kept document: decoded once, rolled over and repaired at every operation, decoded again when another
// writer stored a value, and encoded only to be written.

namespace orv {
namespace {

const Log& statsLog() {
    static const Log log(std::string(kBundleIdentifier), "statistics");
    return log;
}

CorrectionStatsState freshState(std::string month) {
    CorrectionStatsState state;
    state.periodIdentifier = std::move(month);
    return state;
}

}  // namespace

CorrectionStatsStore::~CorrectionStatsStore() {
    flush();
}

CorrectionStatsState CorrectionStatsStore::loadState() {
    const Operation operation(*this);
    return document(operation.now);
}

CorrectionStatsState& CorrectionStatsStore::document(Date now) {
    if (!document_ || !storedValueIsOurs()) {
        storedValue_ = defaults_.object(CorrectionStats::storageKey);
        std::optional<CorrectionStatsState> decoded = decodeState(storedValue_, now);
        document_ = decoded ? std::move(*decoded) : freshState(monthIdentifier(now));
        normalizeBuckets(document_->dailyBuckets);
        ourChangeCount_ = defaults_.changeCount();
        examplesChecked_ = false;
        writePending_ = false;
        ++revision_;
    }
    CorrectionStatsState& state = *document_;
    bool changed = false;
    if (const std::string month = monthIdentifier(now); state.periodIdentifier != month) {
        state.periodIdentifier = month;
        state.monthlyAutoCorrections = 0;
        state.monthlyMostCorrectedWords.clear();
        changed = true;
    }
    if (state.installDate <= 0) {
        state.installDate = now.timeIntervalSince1970();
        changed = true;
    }
    // The rules of what may be kept can be stricter than when an example was stored; the store's own examples
    // already keep them.
    if (!examplesChecked_) {
        examplesChecked_ = true;
        const std::size_t dropped = std::erase_if(state.recentExamples, [](const CorrectionExample& example) {
            return !ImpactPrivacyFilter::isExampleAllowed(example.original, example.replacement);
        });
        changed = changed || dropped > 0;
    }
    if (changed) {
        documentChanged();
    }
    return state;
}

bool CorrectionStatsStore::storedValueIsOurs() {
    const std::optional<std::uint64_t> changeCount = defaults_.changeCount();
    if (changeCount && changeCount == ourChangeCount_) {
        return true;
    }
    if (defaults_.object(CorrectionStats::storageKey) != storedValue_) {
        return false;
    }
    ourChangeCount_ = changeCount;
    return true;
}

// A fresh document replaces an unreadable one at once; the old value is kept aside first, so that one bad field
// never silently costs the user their history and achievements.
std::optional<CorrectionStatsState> CorrectionStatsStore::decodeState(const std::optional<PropertyListValue>& stored,
                                                                      Date now) {
    if (!stored) {
        return std::nullopt;
    }
    const PropertyListValue::Data* bytes = stored->getIf<PropertyListValue::Data>();
    if (bytes == nullptr) {
        keepStoredValueAside(defaults_, CorrectionStats::storageKey, "not a data value", now);
        return std::nullopt;
    }
    const nlohmann::json json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (json.is_discarded()) {
        keepStoredValueAside(defaults_, CorrectionStats::storageKey, "not JSON", now);
        return std::nullopt;
    }
    CorrectionStatsDecoding decoding = decodeCorrectionStats(json);
    if (!decoding.state) {
        keepStoredValueAside(defaults_, CorrectionStats::storageKey, "bad field " + decoding.failedField, now);
        return std::nullopt;
    }
    return std::move(decoding.state);
}

// A document that cannot be written is not taken either, so the kept one stays what is stored.
void CorrectionStatsStore::save(CorrectionStatsState state) {
    normalizeBuckets(state.dailyBuckets);
    const std::optional<std::string> text = encoded(state);
    if (!text) {
        return;
    }
    document_ = std::move(state);
    examplesChecked_ = false;
    writePending_ = false;
    ++revision_;
    store(*text);
}

void CorrectionStatsStore::documentChanged() {
    ++revision_;
    if (!writeQueue_) {
        writeDocument();
        return;
    }
    writePending_ = true;
    if (writeScheduled_) {
        return;
    }
    writeScheduled_ = true;
    writeQueue_->asyncAfter(kWriteDelay, [this, alive = std::weak_ptr(liveness_)] {
        if (alive.lock()) {
            writeScheduled_ = false;
            flush();
        }
    });
}

void CorrectionStatsStore::flush() {
    if (writePending_) {
        writeDocument();
    }
}

// A document that cannot be written loses the changes since the last write, as each change that could not be
// written always did: kept, it would take every later change down with it.
void CorrectionStatsStore::writeDocument() {
    writePending_ = false;
    if (const std::optional<std::string> text = encoded(*document_)) {
        store(*text);
    } else {
        document_.reset();
    }
}

std::optional<std::string> CorrectionStatsStore::encoded(const CorrectionStatsState& state) {
    std::optional<std::string> text = encodeCorrectionStats(state);
    if (!text) {
        statsLog().error("not saving the statistics: the document holds a value no stored form can keep");
    }
    return text;
}

void CorrectionStatsStore::store(std::string_view text) {
    PropertyListValue value(PropertyListValue::Data(text.begin(), text.end()));
    defaults_.set(CorrectionStats::storageKey, value);
    storedValue_ = std::move(value);
    ourChangeCount_ = defaults_.changeCount();
}

void CorrectionStatsStore::reset() {
    defaults_.remove(CorrectionStats::storageKey);
    document_.reset();
    writePending_ = false;
}

}  // namespace orv
