#include "Stats/CorrectionStatsStore.hpp"

#include "Settings/StoredValueAside.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/CorrectionStatsJson.hpp"
#include "Stats/ImpactPrivacyFilter.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <nlohmann/json.hpp>

#include <mutex>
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
    if (writeTimer_) {
        writeTimer_->cancel();
    }
}

CorrectionStatsState CorrectionStatsStore::loadState() {
    const Operation operation(*this);
    return document(operation.now);
}

CorrectionStatsState& CorrectionStatsStore::document(Date now) {
    waitForTheCopyElsewhere();
    if (!document_ && adoptDocumentDecodedAtStart()) {
        // In step with the encoding thread's copy, which was made from it.
    } else if (!document_ || !storedValueIsOurs()) {
        std::optional<PropertyListValue> stored = defaults_.object(CorrectionStats::storageKey);
        std::optional<CorrectionStatsState> decoded = decodeState(stored, now);
        const bool wasDecoded = decoded.has_value();
        document_ = decoded ? std::move(*decoded) : freshState(monthIdentifier(now));
        normalizeBuckets(document_->dailyBuckets);
        examplesChecked_ = false;
        writePending_ = false;
        ++revision_;
        ++generation_;
        documentReplaced();
        if (wasDecoded && encodingThread_) {
            decodeElsewhere(*stored);
        }
        noteStoredValue(std::move(stored));
    }
    CorrectionStatsState& state = *document_;
    bool changed = false;
    if (const std::string month = monthIdentifier(now); state.periodIdentifier != month) {
        state.periodIdentifier = month;
        state.monthlyAutoCorrections = 0;
        state.monthlyMostCorrectedWords.clear();
        changes_.monthlyWords.replaced();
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
        if (dropped > 0) {
            changes_.changedWhole.examples = true;
            changed = true;
        }
    }
    if (changed) {
        documentChanged();
    }
    return state;
}

bool CorrectionStatsStore::storedValueIsOurs() {
    // Nothing in the defaults changed since the value was last seen to be ours: asked at every record, this
    // spares the look-up of the key's own count.
    const std::optional<std::uint64_t> changeCount = defaults_.changeCount();
    if (changeCount && changeCount == ourChangeCount_) {
        return true;
    }
    const bool ours = ourKeyChangeCount_ ? defaults_.changeCount(CorrectionStats::storageKey) == ourKeyChangeCount_
                                         : defaults_.object(CorrectionStats::storageKey) == storedValue_;
    if (ours) {
        ourChangeCount_ = changeCount;
    }
    return ours;
}

// A fresh document replaces an unreadable one at once; the old value is kept aside first, so that one bad field
// never silently costs the user their history and achievements.
std::optional<CorrectionStatsState> CorrectionStatsStore::decodeState(const std::optional<PropertyListValue>& stored,
                                                                      Date now) {
    if (!stored) {
        return std::nullopt;
    }
    StoredDocument document = storedDocument(*stored);
    if (!document.state) {
        keepStoredValueAside(defaults_, CorrectionStats::storageKey, document.failure, now);
    }
    return std::move(document.state);
}

CorrectionStatsStore::StoredDocument CorrectionStatsStore::storedDocument(const PropertyListValue& stored) {
    const PropertyListValue::Data* bytes = stored.getIf<PropertyListValue::Data>();
    if (bytes == nullptr) {
        return {std::nullopt, "not a data value"};
    }
    const nlohmann::json json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (json.is_discarded()) {
        return {std::nullopt, "not JSON"};
    }
    CorrectionStatsDecoding decoding = decodeCorrectionStats(json);
    if (!decoding.state) {
        return {std::nullopt, "bad field " + decoding.failedField};
    }
    return {std::move(decoding.state), {}};
}

// A year of use takes milliseconds to decode, which the first correction after a start would otherwise wait for.
// What cannot be decoded is left to the first operation, which keeps it aside.
void CorrectionStatsStore::decodeElsewhereAtStart() {
    const std::optional<std::uint64_t> keyChangeCount = defaults_.changeCount(CorrectionStats::storageKey);
    std::optional<PropertyListValue> stored = defaults_.object(CorrectionStats::storageKey);
    if (!stored) {
        return;
    }
    decodingAtStart_ = std::make_shared<DecodingAtStart>(std::move(*stored), keyChangeCount);
    encodingThread_->async([decoding = decodingAtStart_, encoder = encoder_.get()] {
        std::optional<CorrectionStatsState> state = storedDocument(decoding->stored).state;
        if (state) {
            normalizeBuckets(state->dailyBuckets);
            encoder->copy = *state;
        }
        decoding->promise.set_value(std::move(state));
    });
}

// Decoding the same bytes as the main thread did, the encoding thread's copy is the document as it was decoded, without
// the main thread copying the document: what changes after that travels in the next delta.
void CorrectionStatsStore::decodeElsewhere(const PropertyListValue& stored) {
    encodingThread_->async([encoder = encoder_.get(), stored] {
        if (std::optional<CorrectionStatsState> state = storedDocument(stored).state) {
            normalizeBuckets(state->dailyBuckets);
            encoder->copy = std::move(*state);
        }
    });
    changes_.copyInStep();
}

// A saved document is taken as it is, so no bytes stand for it: the encoding thread copies it while the main thread
// leaves it alone, and the next operation waits for the copy only when it comes sooner.
void CorrectionStatsStore::copyElsewhere() {
    const auto copied = std::make_shared<std::promise<void>>();
    copiedElsewhere_ = copied->get_future();
    encodingThread_->async([encoder = encoder_.get(), source = &*document_, copied] {
        encoder->copy = *source;
        copied->set_value();
    });
    changes_.copyInStep();
}

void CorrectionStatsStore::waitForTheCopyElsewhere() {
    if (copiedElsewhere_.valid()) {
        copiedElsewhere_.get();
    }
}

bool CorrectionStatsStore::adoptDocumentDecodedAtStart() {
    const std::shared_ptr<DecodingAtStart> decoding = std::exchange(decodingAtStart_, nullptr);
    if (!decoding) {
        return false;
    }
    std::optional<CorrectionStatsState> decoded = decoding->decoded.get();
    const bool stillStored = decoding->keyChangeCount
                                 ? defaults_.changeCount(CorrectionStats::storageKey) == decoding->keyChangeCount
                                 : defaults_.holds(CorrectionStats::storageKey, decoding->stored);
    if (!decoded || !stillStored) {
        return false;
    }
    document_ = std::move(*decoded);
    noteStoredValue(std::move(decoding->stored));
    examplesChecked_ = false;
    writePending_ = false;
    ++revision_;
    ++generation_;
    streaks_.reset();
    totals_.documentReplaced();
    changes_.copyInStep();
    return true;
}

// A document that cannot be written is not taken either, so the kept one stays what is stored.
void CorrectionStatsStore::save(CorrectionStatsState state) {
    normalizeBuckets(state.dailyBuckets);
    const std::optional<std::string> text = encoded(state);
    if (!text) {
        return;
    }
    waitForTheCopyElsewhere();
    decodingAtStart_.reset();
    document_ = std::move(state);
    examplesChecked_ = false;
    writePending_ = false;
    ++revision_;
    ++generation_;
    documentReplaced();
    store(PropertyListValue(PropertyListValue::Data(text->begin(), text->end())));
    if (encodingThread_) {
        copyElsewhere();
    }
}

void CorrectionStatsStore::documentReplaced() {
    changes_.documentReplaced();
    streaks_.reset();
    longestDay_.reset();
    totals_.documentReplaced();
}

void CorrectionStatsStore::documentChanged() {
    ++revision_;
    if (!writeQueue_) {
        writeDocument();
        return;
    }
    writePending_ = true;
    scheduleWrite();
}

void CorrectionStatsStore::scheduleWrite() {
    if (writeScheduled_) {
        return;
    }
    writeScheduled_ = true;
    if (!writeTimer_) {
        writeTimer_ = DispatchWorkItem::reusable([this, alive = std::weak_ptr(liveness_)] {
            if (alive.lock()) {
                writeScheduled_ = false;
                // Encoded elsewhere, the bytes come back on a later turn; this one does not wait for them.
                if (writePending_) {
                    writeDocument();
                }
            }
        });
    }
    writeQueue_->asyncAfter(writeQueue_->now() + dispatchDelay(kWriteDelay), writeTimer_);
}

void CorrectionStatsStore::flush() {
    if (encodingThread_) {
        // Gives back the handover of the last write, so that the changes still waiting find it free.
        encodingThread_->waitForSubmittedWork();
    }
    if (writePending_) {
        writeDocument();
    }
    if (encodingThread_) {
        encodingThread_->waitForSubmittedWork();
        storeEncoded();
    }
}

// A document that cannot be written loses the changes since the last write, as each change that could not be
// written always did: kept, it would take every later change down with it.
void CorrectionStatsStore::writeDocument() {
    if (encodingThread_) {
        encodeElsewhere();
        return;
    }
    writePending_ = false;
    if (const std::optional<std::string> text = encoded(*document_)) {
        store(PropertyListValue(PropertyListValue::Data(text->begin(), text->end())));
    } else {
        document_.reset();
    }
}

void CorrectionStatsStore::encodeElsewhere() {
    Handover* spare = spareHandover();
    if (spare == nullptr) {
        // The encoding thread has not yet taken the last write's changes: these wait for a later turn and go with
        // whatever changes until then, so that the handovers never outgrow the few made at first.
        scheduleWrite();
        return;
    }
    writePending_ = false;
    Handover& handover = *spare;
    changes_.take(*document_, handover.delta);
    handover.generation = generation_;
    handover.sequence = encoder_->handedOver.fetch_add(1) + 1;
    // Two pointers fit in the work's own storage: handing it over takes no memory.
    encodingThread_->async([this, handover = &handover] { applyAndEncode(*handover); });
}

CorrectionStatsStore::Handover* CorrectionStatsStore::spareHandover() {
    {
        const std::lock_guard lock(encoder_->mutex);
        if (!encoder_->spare.empty()) {
            Handover* spare = encoder_->spare.back();
            encoder_->spare.pop_back();
            return spare;
        }
    }
    if (handovers_.size() >= kHandoversInFlight) {
        return nullptr;
    }
    return handovers_.emplace_back(std::make_unique<Handover>()).get();
}

void CorrectionStatsStore::applyAndEncode(Handover& handover) {
    Encoder& encoder = *encoder_;
    handover.delta.applyTo(encoder.copy);
    const bool latest = encoder.handedOver.load() == handover.sequence;
    const std::uint64_t generation = handover.generation;
    {
        const std::lock_guard lock(encoder.mutex);
        encoder.spare.push_back(&handover);
    }
    if (!latest) {
        return;
    }
    const std::optional<std::string> text = encoded(encoder.copy);
    {
        const std::lock_guard lock(encoder.mutex);
        encoder.latest = Encoder::Result{
            generation, text ? std::optional(PropertyListValue::Data(text->begin(), text->end())) : std::nullopt};
    }
    writeQueue_->async([this, alive = std::weak_ptr(liveness_)] {
        if (alive.lock()) {
            storeEncoded();
        }
    });
}

void CorrectionStatsStore::storeEncoded() {
    std::optional<Encoder::Result> result;
    {
        const std::lock_guard lock(encoder_->mutex);
        result.swap(encoder_->latest);
    }
    if (!result || result->generation != generation_) {
        return;
    }
    if (!result->bytes) {
        waitForTheCopyElsewhere();
        document_.reset();
        writePending_ = false;
        ++generation_;
        documentReplaced();
        return;
    }
    // Another writer's value stands until the next operation reads it.
    if (storedValueIsOurs()) {
        store(PropertyListValue(std::move(*result->bytes)));
    }
}

std::optional<std::string> CorrectionStatsStore::encoded(const CorrectionStatsState& state) {
    std::optional<std::string> text = encodeCorrectionStats(state);
    if (!text) {
        statsLog().error("not saving the statistics: the document holds a value that would not read back");
    }
    return text;
}

void CorrectionStatsStore::store(PropertyListValue value) {
    if (defaults_.changeCount(CorrectionStats::storageKey)) {
        defaults_.set(CorrectionStats::storageKey, std::move(value));
        noteStoredValue(std::nullopt);
    } else {
        defaults_.set(CorrectionStats::storageKey, value);
        noteStoredValue(std::move(value));
    }
}

void CorrectionStatsStore::noteStoredValue(std::optional<PropertyListValue> value) {
    ourChangeCount_ = defaults_.changeCount();
    ourKeyChangeCount_ = defaults_.changeCount(CorrectionStats::storageKey);
    storedValue_ = ourKeyChangeCount_ ? std::nullopt : std::move(value);
}

void CorrectionStatsStore::reset() {
    waitForTheCopyElsewhere();
    defaults_.remove(CorrectionStats::storageKey);
    decodingAtStart_.reset();
    document_.reset();
    writePending_ = false;
    ++generation_;
    documentReplaced();
}

}  // namespace orv
