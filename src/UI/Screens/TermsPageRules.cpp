#include "UI/Screens/TermsPageRules.hpp"

#include "Detection/ScriptClasses.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/LearnedPairValidation.hpp"
#include "Settings/PluralNouns.hpp"
#include "Support/Clock.hpp"
#include "Support/Unicode.hpp"
#include "UI/SettingsWindow/PermissionsPageModel.hpp"

#include <algorithm>
#include <array>

namespace orv {
namespace TermsScreenContent {
namespace {

constexpr std::size_t kMinimumLength = 2;
constexpr std::size_t kMaximumLength = 64;

std::string countText(std::int64_t count) {
    return std::to_string(count) + "x";
}

std::string confidenceText(std::int64_t count) {
    if (count < 2) {
        return "55%";
    }
    return count == 2 ? "93%" : "99%";
}

bool breaksLine(std::string_view character) {
    const std::u32string scalars = unicode::scalars(character);
    if (scalars.empty()) {
        return false;
    }
    const char32_t first = scalars.front();
    return (first >= 0x0A && first <= 0x0D) || first == 0x2028 || first == 0x2029 || first == 0x85;
}

bool hasSpaceOrLineBreak(const std::vector<std::string>& characters) {
    return std::any_of(characters.begin(), characters.end(),
                       [](const std::string& c) { return isWhitespace(c) || breaksLine(c); });
}

bool hasLetterOrDigit(const std::vector<std::string>& characters) {
    return std::any_of(characters.begin(), characters.end(),
                       [](const std::string& c) { return isLetter(c) || isNumber(c); });
}

bool startsAsAddress(const std::string& text) {
    const std::string lowered = unicode::lowercased(text);
    static constexpr std::array<std::string_view, 3> prefixes{"http://", "https://", "www."};
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&lowered](std::string_view prefix) { return lowered.starts_with(prefix); });
}

bool mixesLatinAndCyrillic(const std::vector<std::string>& characters) {
    return std::any_of(characters.begin(), characters.end(), isLatinLetter) &&
           std::any_of(characters.begin(), characters.end(), isCyrillicCharacter);
}

}  // namespace

std::vector<LearnedPairRow> learnedPairRows(const std::vector<LearnedCorrectionEntry>& entries) {
    std::vector<LearnedPairRow> rows;
    for (const LearnedCorrectionEntry& entry : entries) {
        rows.push_back(
            {entry.source, entry.source, entry.replacement, countText(entry.count), confidenceText(entry.count)});
    }
    return rows;
}

std::vector<BlockedRow> blockedRows(const std::vector<NegativeCorrectionEntry>& entries) {
    std::vector<BlockedRow> rows;
    for (const NegativeCorrectionEntry& entry : entries) {
        rows.push_back({entry.source + "\x01" + entry.replacement, entry.source, entry.replacement, entry.mode,
                        countText(entry.count)});
    }
    return rows;
}

std::vector<LearnedPairRow> filteredPairs(const std::vector<LearnedPairRow>& pairs, const std::string& search) {
    const std::string query = unicode::lowercased(unicode::trimmed(search));
    if (query.empty()) {
        return pairs;
    }
    std::vector<LearnedPairRow> found;
    for (const LearnedPairRow& row : pairs) {
        if (unicode::lowercased(row.source).find(query) != std::string::npos ||
            unicode::lowercased(row.replacement).find(query) != std::string::npos) {
            found.push_back(row);
        }
    }
    return found;
}

std::optional<std::string> newPairValidationMessage(const std::vector<LearnedPairRow>& pairs, const std::string& source,
                                                    const std::string& replacement, const LocalizedBundle& texts) {
    const auto message = [&texts](std::string_view english) { return texts.localizedString(english); };
    const std::string typed = unicode::trimmed(source);
    const std::string correction = unicode::trimmed(replacement);
    if (typed.empty()) {
        return message("Fill in the “typed” field.");
    }
    const std::string lowered = unicode::lowercased(typed);
    for (const LearnedPairRow& row : pairs) {
        if (unicode::lowercased(row.source) == lowered) {
            return formatText(message("Pair with “%@” already exists: %@ → %@."), {typed, row.source, row.replacement});
        }
    }
    if (correction.empty()) {
        return message("Fill in the “correction” field.");
    }
    if (typed == correction) {
        return message("Typed and correction are the same.");
    }
    const std::vector<std::string> typedCharacters = unicode::graphemes(typed);
    const std::vector<std::string> correctionCharacters = unicode::graphemes(correction);
    if (typedCharacters.size() < kMinimumLength) {
        return message("“Typed” needs at least 2 characters.");
    }
    if (correctionCharacters.size() < kMinimumLength) {
        return message("“Correction” needs at least 2 characters.");
    }
    if (typedCharacters.size() > kMaximumLength || correctionCharacters.size() > kMaximumLength) {
        return message("Max 64 characters.");
    }
    if (hasSpaceOrLineBreak(typedCharacters) || hasSpaceOrLineBreak(correctionCharacters)) {
        return message("No spaces or line breaks allowed.");
    }
    if (typed.find('@') != std::string::npos || correction.find('@') != std::string::npos) {
        return message("No “@” allowed (looks like an email).");
    }
    if (startsAsAddress(typed) || startsAsAddress(correction)) {
        return message("URLs are not learnable pairs.");
    }
    if (!hasLetterOrDigit(typedCharacters) || !hasLetterOrDigit(correctionCharacters)) {
        return message("Each side needs at least one letter or digit.");
    }
    if (!LearnedCorrections::isLearnablePair(typed, correction, false)) {
        // The learning rules refuse pairs for more than mixed scripts; only that one is named as such.
        return message(mixesLatinAndCyrillic(correctionCharacters)
                           ? "Correction can't mix Latin and Cyrillic letters."
                           : "This doesn't look like a wrong-layout fix, so it can't be learned.");
    }
    return std::nullopt;
}

std::string pairCountText(std::size_t count, bool russianInterface) {
    return std::to_string(count) + " " +
           std::string(PluralNouns::pairs(static_cast<std::int64_t>(count), russianInterface));
}

std::string emptyPairsHint(LayoutSwitchTrigger trigger, const LocalizedBundle& texts) {
    if (trigger == LayoutSwitchTrigger::off) {
        return texts.localizedString("Created when you run Fix last word while learning is on.");
    }
    return formatText(texts.localizedString("Created by %@ 2x or manual Fix last word while learning is on."),
                      {displayName(trigger, texts)});
}

std::string noMatchMessage(const std::string& search, const LocalizedBundle& texts) {
    return formatText(texts.localizedString("No pair matches \"%@\"."), {search});
}

}  // namespace TermsScreenContent

using namespace TermsScreenContent;

TermsPageModel::TermsPageModel(LearnedCorrectionsStore& learned, NegativeCorrectionsStore& blocked,
                               const ClockProtocol& clock)
    : learned_(learned), blockedStore_(blocked), clock_(clock) {
    reload();
}

void TermsPageModel::reload() {
    pairs_ = learnedPairRows(learned_.cachedState().entries);
    blocked_ = blockedRows(blockedStore_.cachedKeys().entries);
    if (editingID_ && std::none_of(pairs_.begin(), pairs_.end(), [this](const LearnedPairRow& row) {
            return unicode::equalsIgnoringCase(row.id, *editingID_);
        })) {
        cancelEdit();
    }
}

std::vector<LearnedPairRow> TermsPageModel::filteredPairs() const {
    return TermsScreenContent::filteredPairs(pairs_, search);
}

std::optional<std::string> TermsPageModel::validationMessage(const LocalizedBundle& texts) const {
    return newPairValidationMessage(pairs_, newSource, newReplacement, texts);
}

std::optional<std::string> TermsPageModel::shownValidationMessage(const LocalizedBundle& texts) const {
    if (unicode::trimmed(newSource).empty() && unicode::trimmed(newReplacement).empty()) {
        return std::nullopt;
    }
    return validationMessage(texts);
}

void TermsPageModel::submitNewPair(const LocalizedBundle& texts) {
    if (validationMessage(texts)) {
        return;
    }
    learned_.record(unicode::trimmed(newSource), unicode::trimmed(newReplacement), clock_.now(), false);
    newSource.clear();
    newReplacement.clear();
    search.clear();
    reload();
}

void TermsPageModel::setSelected(const std::string& id, bool selected) {
    if (selected) {
        selection_.insert(id);
    } else {
        selection_.erase(id);
    }
}

std::set<std::string> TermsPageModel::shownSelection() const {
    std::set<std::string> shown;
    for (const LearnedPairRow& row : filteredPairs()) {
        if (selection_.contains(row.id)) {
            shown.insert(row.id);
        }
    }
    return shown;
}

void TermsPageModel::removeSelected() {
    for (const std::string& id : shownSelection()) {
        learned_.remove(id);
        selection_.erase(id);
    }
    reload();
}

void TermsPageModel::beginEdit(const LearnedPairRow& row) {
    editingID_ = row.id;
    editingSource = row.source;
    editingReplacement = row.replacement;
}

void TermsPageModel::cancelEdit() {
    editingID_.reset();
    editingSource.clear();
    editingReplacement.clear();
}

bool TermsPageModel::canSaveEdit() const {
    if (!editingID_) {
        return false;
    }
    const std::string typed = unicode::trimmed(editingSource);
    if (!LearnedCorrections::isLearnablePair(typed, unicode::trimmed(editingReplacement), false)) {
        return false;
    }
    return std::none_of(pairs_.begin(), pairs_.end(), [this, &typed](const LearnedPairRow& row) {
        return !unicode::equalsIgnoringCase(row.id, *editingID_) && unicode::equalsIgnoringCase(typed, row.source);
    });
}

void TermsPageModel::saveEdit() {
    const bool edited = editingID_ && std::any_of(pairs_.begin(), pairs_.end(),
                                                  [this](const LearnedPairRow& row) { return row.id == *editingID_; });
    if (!edited || !canSaveEdit()) {
        return;
    }
    if (learned_.updatePair(*editingID_, editingSource, editingReplacement)) {
        cancelEdit();
        reload();
    }
}

void TermsPageModel::removePair(const LearnedPairRow& row) {
    learned_.remove(row.id);
    if (editingID_ == row.id) {
        cancelEdit();
    }
    reload();
}

void TermsPageModel::forgetAllPairs() {
    learned_.removeAll();
    reload();
}

void TermsPageModel::removeBlock(const BlockedRow& row) {
    blockedStore_.remove(row.source, row.replacement);
    reload();
}

void TermsPageModel::removeBlocks(const std::string& source) {
    blockedStore_.removeAll(source);
    reload();
}

void TermsPageModel::forgetAllBlocks() {
    blockedStore_.removeAll();
    reload();
}

}  // namespace orv
