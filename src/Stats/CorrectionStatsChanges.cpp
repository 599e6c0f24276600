#include "Stats/CorrectionStatsChanges.hpp"

namespace orv {
namespace {

template <class Value>
EntryDelta<Value> changedEntries(const EntryChanges& changes, const std::map<std::string, Value>& entries) {
    EntryDelta<Value> delta;
    delta.replaced = changes.isReplaced();
    if (delta.replaced) {
        return delta;
    }
    delta.entries.reserve(changes.keys().size());
    for (const std::string& key : changes.keys()) {
        const auto found = entries.find(key);
        delta.entries.emplace_back(key, found == entries.end() ? std::nullopt : std::optional<Value>(found->second));
    }
    return delta;
}

template <class Value>
void applyEntries(EntryDelta<Value>& delta, std::map<std::string, Value>& entries) {
    for (auto& [key, value] : delta.entries) {
        if (value) {
            entries.insert_or_assign(std::move(key), std::move(*value));
        } else {
            entries.erase(key);
        }
    }
}

// Moves the large collections that travel as entries out of one document and back in again, so that copying
// or replacing its other fields leaves them where they are.
class SetAside {
public:
    SetAside(CorrectionStatsState& state, bool monthlyWords, bool lifetimeWords, bool apps)
        : state_(state), monthlyWords_(monthlyWords), lifetimeWords_(lifetimeWords), apps_(apps) {
        exchange();
    }
    ~SetAside() { exchange(); }
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

private:
    void exchange() {
        if (monthlyWords_) {
            std::swap(state_.monthlyMostCorrectedWords, heldMonthlyWords_);
        }
        if (lifetimeWords_) {
            std::swap(state_.lifetimeMostCorrectedWords, heldLifetimeWords_);
        }
        if (apps_) {
            std::swap(state_.appCorrectionStats, heldApps_);
        }
    }

    CorrectionStatsState& state_;
    const bool monthlyWords_;
    const bool lifetimeWords_;
    const bool apps_;
    std::map<std::string, WordStat> heldMonthlyWords_;
    std::map<std::string, WordStat> heldLifetimeWords_;
    std::map<std::string, AppCorrectionStat> heldApps_;
};

}  // namespace

CorrectionStatsDelta CorrectionStatsChanges::take(CorrectionStatsState& document) {
    CorrectionStatsDelta delta;
    delta.monthlyWords = changedEntries(monthlyWords, document.monthlyMostCorrectedWords);
    delta.lifetimeWords = changedEntries(lifetimeWords, document.lifetimeMostCorrectedWords);
    delta.apps = changedEntries(apps, document.appCorrectionStats);
    {
        const SetAside aside(document, !delta.monthlyWords.replaced, !delta.lifetimeWords.replaced,
                             !delta.apps.replaced);
        delta.fields = document;
    }
    monthlyWords.clear();
    lifetimeWords.clear();
    apps.clear();
    return delta;
}

void CorrectionStatsDelta::applyTo(CorrectionStatsState& copy) && {
    {
        const SetAside aside(copy, !monthlyWords.replaced, !lifetimeWords.replaced, !apps.replaced);
        copy = std::move(fields);
    }
    applyEntries(monthlyWords, copy.monthlyMostCorrectedWords);
    applyEntries(lifetimeWords, copy.lifetimeMostCorrectedWords);
    applyEntries(apps, copy.appCorrectionStats);
}

}  // namespace orv
