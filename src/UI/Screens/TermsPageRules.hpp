#pragma once

#include "Settings/LayoutSwitchTrigger.hpp"
#include "Settings/LearnedCorrectionEntry.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orv {

class ClockProtocol;
class LearnedCorrectionsStore;
class LocalizedBundle;
class SettingsStore;

// The My Terms page's rows, search, validation and actions, apart from its widgets.
namespace TermsScreenContent {

// One learned pair; its id is the stored source exactly as stored.
struct LearnedPairRow {
    std::string id;
    std::string source;
    std::string replacement;
    std::string countText;
    std::string confidenceText;

    bool operator==(const LearnedPairRow&) const = default;
};

// One blocked suggestion; its id joins source and replacement with U+0001.
struct BlockedRow {
    std::string id;
    std::string source;
    std::string replacement;
    NegativeCorrectionMode mode = NegativeCorrectionMode::pairOnly;
    std::string countText;

    bool operator==(const BlockedRow&) const = default;
};

// In the stores' own order.
std::vector<LearnedPairRow> learnedPairRows(const std::vector<LearnedCorrectionEntry>& entries);
std::vector<BlockedRow> blockedRows(const std::vector<NegativeCorrectionEntry>& entries);

// The rows whose source or replacement holds the trimmed, lower-cased search; all of them for none.
std::vector<LearnedPairRow> filteredPairs(const std::vector<LearnedPairRow>& pairs, const std::string& search);

// Why the add form's pair cannot be added, in the order the checks run; none when it can.
std::optional<std::string> newPairValidationMessage(const std::vector<LearnedPairRow>& pairs, const std::string& source,
                                                    const std::string& replacement, const LocalizedBundle& texts);

// "3 pairs", with the interface language's plural noun.
std::string pairCountText(std::size_t count, bool russianInterface);
std::string emptyPairsHint(LayoutSwitchTrigger trigger, const LocalizedBundle& texts);
std::string noMatchMessage(const std::string& search, const LocalizedBundle& texts);

}  // namespace TermsScreenContent

// What the My Terms page keeps and does. Every action goes to the stores and then reads both lists back;
// the page never patches its rows.
class TermsPageModel {
public:
    TermsPageModel(LearnedCorrectionsStore& learned, NegativeCorrectionsStore& blocked, const ClockProtocol& clock);

    // Both lists again; ends an edit whose pair is gone. Selection, search and the add form stay.
    void reload();

    const std::vector<TermsScreenContent::LearnedPairRow>& pairs() const { return pairs_; }
    const std::vector<TermsScreenContent::BlockedRow>& blocked() const { return blocked_; }

    // The add form and the search.
    std::string newSource;
    std::string newReplacement;
    std::string search;

    std::vector<TermsScreenContent::LearnedPairRow> filteredPairs() const;
    std::optional<std::string> validationMessage(const LocalizedBundle& texts) const;
    // The message under the add form: none until either field holds more than blanks.
    std::optional<std::string> shownValidationMessage(const LocalizedBundle& texts) const;
    // Adds the pair when it passes the checks, then empties both fields and the search.
    void submitNewPair(const LocalizedBundle& texts);

    // Ticked rows. Only those the search shows are removed: a row the user cannot see stays, ticked.
    const std::set<std::string>& selection() const { return selection_; }
    void setSelected(const std::string& id, bool selected);
    std::set<std::string> shownSelection() const;
    void removeSelected();

    const std::optional<std::string>& editingID() const { return editingID_; }
    std::string editingSource;
    std::string editingReplacement;
    void beginEdit(const TermsScreenContent::LearnedPairRow& row);
    void cancelEdit();
    bool canSaveEdit() const;
    // Saves the edited row when it may; the edit stays open when the store refuses it.
    void saveEdit();
    void removePair(const TermsScreenContent::LearnedPairRow& row);
    void forgetAllPairs();

    void removeBlock(const TermsScreenContent::BlockedRow& row);
    void removeBlocks(const std::string& source);
    void forgetAllBlocks();

private:
    LearnedCorrectionsStore& learned_;
    NegativeCorrectionsStore& blockedStore_;
    const ClockProtocol& clock_;
    std::vector<TermsScreenContent::LearnedPairRow> pairs_;
    std::vector<TermsScreenContent::BlockedRow> blocked_;
    std::set<std::string> selection_;
    std::optional<std::string> editingID_;
};

}  // namespace orv
