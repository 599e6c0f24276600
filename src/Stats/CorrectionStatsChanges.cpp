#include "Stats/CorrectionStatsChanges.hpp"

#include "Stats/AchievementCatalog.hpp"

#include <algorithm>
#include <iterator>

namespace orv {
namespace {

template <class Value>
void takeChangedEntries(const EntryChanges& changes, const std::map<std::string, Value>& entries,
                        EntryDelta<Value>& delta) {
    delta.entries.clear();
    delta.replaced = changes.isReplaced();
    if (delta.replaced) {
        return;
    }
    for (const std::string& key : changes.keys()) {
        const auto found = entries.find(key);
        delta.entries.emplace_back(key, found == entries.end() ? std::nullopt : std::optional<Value>(found->second));
    }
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

// Moves the collections a delta leaves where they are out of one document and back in again, so that copying or
// replacing its other fields leaves them alone: in the document the delta is taken from and in the copy it is
// applied to.
class SetAside {
public:
    SetAside(CorrectionStatsState& state, const CorrectionStatsDelta& delta)
        : state_(state),
          monthlyWords_(!delta.monthlyWords.replaced),
          lifetimeWords_(!delta.lifetimeWords.replaced),
          apps_(!delta.apps.replaced),
          examples_(!delta.travelling.examples),
          achievements_(!delta.travelling.achievements),
          suggestionAnswers_(!delta.travelling.suggestionAnswers),
          autoModes_(!delta.travelling.autoModes) {
        exchange();
    }
    ~SetAside() { exchange(); }
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

private:
    template <class Collection>
    static void exchangeIf(bool staying, Collection& inDocument, Collection& held) {
        if (staying) {
            std::swap(inDocument, held);
        }
    }
    void exchange() {
        exchangeIf(monthlyWords_, state_.monthlyMostCorrectedWords, heldMonthlyWords_);
        exchangeIf(lifetimeWords_, state_.lifetimeMostCorrectedWords, heldLifetimeWords_);
        exchangeIf(apps_, state_.appCorrectionStats, heldApps_);
        exchangeIf(examples_, state_.recentExamples, heldExamples_);
        exchangeIf(achievements_, state_.unlockedAchievements, heldAchievements_);
        exchangeIf(suggestionAnswers_, state_.dismissedAppLayoutSuggestions, heldDismissed_);
        exchangeIf(suggestionAnswers_, state_.snoozedAppLayoutSuggestions, heldSnoozed_);
        exchangeIf(autoModes_, state_.usedAutoModes, heldAutoModes_);
    }

    CorrectionStatsState& state_;
    const bool monthlyWords_;
    const bool lifetimeWords_;
    const bool apps_;
    const bool examples_;
    const bool achievements_;
    const bool suggestionAnswers_;
    const bool autoModes_;
    std::map<std::string, WordStat> heldMonthlyWords_;
    std::map<std::string, WordStat> heldLifetimeWords_;
    std::map<std::string, AppCorrectionStat> heldApps_;
    std::vector<CorrectionExample> heldExamples_;
    std::map<std::string, AchievementUnlock> heldAchievements_;
    std::set<std::string> heldDismissed_;
    std::map<std::string, std::int64_t> heldSnoozed_;
    std::set<std::string> heldAutoModes_;
};

// The document's unlocks of the achievements at the catalog indices, into `added`, reusing its storage.
void takeAddedUnlocks(const std::vector<std::size_t>& catalogIndices,
                      const std::map<std::string, AchievementUnlock>& unlocks, std::vector<AddedUnlock>& added) {
    const std::vector<AchievementDescriptor>& catalog = AchievementCatalog::all();
    // Room for the whole catalog, made at the first delta, so that no later unlock makes any.
    added.reserve(catalog.size());
    added.clear();
    for (const std::size_t index : catalogIndices) {
        if (const auto unlock = unlocks.find(catalog[index].id); unlock != unlocks.end()) {
            added.push_back(AddedUnlock{index, unlock->second.unlockedAt, unlock->second.period});
        }
    }
}

}  // namespace

CorrectionStatsChanges::CorrectionStatsChanges() {
    unlockedSince_.reserve(AchievementCatalog::all().size());
}

void CorrectionStatsChanges::take(CorrectionStatsState& document, CorrectionStatsDelta& delta) {
    takeChangedEntries(monthlyWords, document.monthlyMostCorrectedWords, delta.monthlyWords);
    takeChangedEntries(lifetimeWords, document.lifetimeMostCorrectedWords, delta.lifetimeWords);
    takeChangedEntries(apps, document.appCorrectionStats, delta.apps);
    delta.travelling = changedWhole;
    delta.newExamples.clear();
    delta.exampleCount = 0;
    if (!changedWhole.examples) {
        const std::vector<CorrectionExample>& examples = document.recentExamples;
        delta.newExamples.assign(examples.begin(),
                                 examples.begin() + static_cast<std::ptrdiff_t>(std::min(newExamples_, examples.size())));
        delta.exampleCount = examples.size();
    }
    takeAddedUnlocks(unlockedSince_, document.unlockedAchievements, delta.addedUnlocks);
    {
        // Assigned rather than made anew, the fields reuse the strings and lists of the delta's last use.
        const SetAside aside(document, delta);
        delta.fields = document;
    }
    copyInStep();
}

void CorrectionStatsDelta::applyTo(CorrectionStatsState& copy) {
    {
        const SetAside aside(copy, *this);
        std::swap(copy, fields);
    }
    if (!travelling.examples) {
        copy.recentExamples.insert(copy.recentExamples.begin(), std::make_move_iterator(newExamples.begin()),
                                   std::make_move_iterator(newExamples.end()));
        copy.recentExamples.resize(exampleCount);
    }
    if (!travelling.achievements) {
        const std::vector<AchievementDescriptor>& catalog = AchievementCatalog::all();
        for (AddedUnlock& added : addedUnlocks) {
            const std::string& id = catalog[added.catalogIndex].id;
            copy.unlockedAchievements.insert_or_assign(
                id, AchievementUnlock{id, added.unlockedAt, std::move(added.period)});
        }
    }
    applyEntries(monthlyWords, copy.monthlyMostCorrectedWords);
    applyEntries(lifetimeWords, copy.lifetimeMostCorrectedWords);
    applyEntries(apps, copy.appCorrectionStats);
    // The collections the copy gave back in exchange go here, on the thread that applies the delta, not where the
    // delta is taken into next; the lists of fixed size stay as buffers for that.
    fields.recentExamples.clear();
    fields.monthlyMostCorrectedWords.clear();
    fields.lifetimeMostCorrectedWords.clear();
    fields.appCorrectionStats.clear();
    fields.dismissedAppLayoutSuggestions.clear();
    fields.snoozedAppLayoutSuggestions.clear();
    fields.unlockedAchievements.clear();
    fields.usedAutoModes.clear();
}

}  // namespace orv
