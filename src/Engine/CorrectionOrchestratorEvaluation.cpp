#include "Detection/ClassifierWeights.hpp"
#include "Detection/LanguageDetector.hpp"
#include "Detection/Lexicon.hpp"
#include "Detection/ScriptClasses.hpp"
#include "Detection/WordClassifier.hpp"
#include "Engine/CorrectionOrchestrator.hpp"
#include "Settings/BuiltInAppRules.hpp"
#include "Support/StringSet.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <map>

// Candidate evaluation: at a word boundary, in the early fix 0.15 s after the last letter, and the prefix
// completion of a half-typed word that can only become a Russian word.

namespace orv {
namespace {

constexpr double kBoundaryStrictThreshold = 0.85;
constexpr double kBoundaryThreshold = 0.62;
constexpr double kEarlyFixStrictThreshold = 0.97;
constexpr double kEarlyFixThreshold = 0.94;
constexpr std::size_t kEarlyFixShortestToken = 3;
constexpr double kNgramHintConfidence = 0.86;
constexpr std::size_t kPrefixCompletionShortestConversion = 4;
constexpr std::size_t kPrefixCompletionShortestHintedConversion = 6;
constexpr std::size_t kPrefixCompletionShortestBlockedPrefix = 4;
constexpr double kPrefixCompletionConfidence = 0.97;

// Joins two lowercased strings into one key; U+0001 appears in no word the stores keep.
std::string pairKey(std::string_view source, std::string_view replacement) {
    return unicode::lowercased(source) + "\x01" + unicode::lowercased(replacement);
}

LayoutDirection directionFrom(Layout typedIn) {
    return typedIn == Layout::en ? LayoutDirection::enToRu : LayoutDirection::ruToEn;
}

}  // namespace

std::optional<Layout> CorrectionOrchestrator::inputLayout(std::string_view token) const {
    const LayoutConverter::LetterCounts counts = LayoutConverter::letterCounts(token);
    if (counts.latin > counts.cyrillic) {
        return Layout::en;
    }
    if (counts.cyrillic > counts.latin) {
        return Layout::ru;
    }
    // A tie, no letters included, is settled by the input source the user has selected.
    const std::optional<InputSourceLanguage> language = collaborators_.inputSources.currentLanguage();
    if (!language) {
        return std::nullopt;
    }
    return *language == InputSourceLanguage::russian ? Layout::ru : Layout::en;
}

std::optional<CorrectionOrchestrator::Floor> CorrectionOrchestrator::effectiveModeCap(
    const std::optional<std::string>& bundleID) const {
    const AutoMode global = collaborators_.settings.autoMode();
    AutoMode mode = global;
    // With no application in front the global mode applies, so switching correction off switches it off
    // everywhere.
    if (bundleID) {
        const auto profiles = collaborators_.appProfiles.profiles();
        const auto& defaults = BuiltInAppRules::defaultProfiles();
        if (const auto profile = profiles.find(*bundleID); profile != profiles.end()) {
            mode = profile->second;
        } else if (collaborators_.appProfiles.removedDefaultProfiles().contains(*bundleID)) {
            mode = global;
        } else if (const auto builtIn = defaults.find(*bundleID); builtIn != defaults.end()) {
            mode = builtIn->second;
        }
    }
    switch (mode) {
        case AutoMode::off: return Floor::off();
        case AutoMode::conservative: return Floor::capped(SensitivityMode::accurate);
        case AutoMode::normal:
        case AutoMode::aggressive: return std::nullopt;
    }
    return std::nullopt;
}

bool CorrectionOrchestrator::isStrict(std::optional<Floor> modeCap) const {
    return modeCap == Floor::capped(SensitivityMode::accurate) ||
           collaborators_.settings.autoMode() == AutoMode::conservative;
}

ClassifierContext CorrectionOrchestrator::makeClassifierContext(const std::string& token, Layout inputLayout) const {
    // The token, then the cores of the narrow and the wide split that differ from it and from each other.
    std::vector<std::string> words{token};
    std::vector<LayoutConverter::AffixSplit> splits;
    for (LayoutConverter::AffixSplit split :
         {LayoutConverter::splitPunctuation(token), LayoutConverter::splitPunctuationAndBrackets(token)}) {
        if (split.core.empty() || std::find(words.begin(), words.end(), split.core) != words.end()) {
            continue;
        }
        words.push_back(split.core);
        splits.push_back(std::move(split));
    }
    const LayoutDirection direction = directionFrom(inputLayout);
    const LearnedCorrectionsReading& learned = collaborators_.learnedCorrections;
    const NegativeCorrectionsProviding& negative = collaborators_.negativeCorrections;

    std::map<std::string, LearnedPair, std::less<>> learnedPairs;
    StringSet blockedSources;
    StringSet blockedPairs;
    const bool learning = learned.isLearningEnabled();
    for (const std::string& word : words) {
        if (learning) {
            if (const auto entry = learned.entry(word); entry && entry->state == LearnedCorrectionState::trusted) {
                learnedPairs.insert_or_assign(unicode::lowercased(word), LearnedPair{entry->replacement, entry->count});
            }
        }
        if (negative.isSourceWideBlocked(word)) {
            blockedSources.insert(unicode::lowercased(word));
        }
        const std::string converted = LayoutConverter::convert(word, direction);
        if (negative.isBlocked(word, converted)) {
            blockedPairs.insert(pairKey(word, converted));
        }
    }
    for (const LayoutConverter::AffixSplit& split : splits) {
        const std::string whole = split.prefix + LayoutConverter::convert(split.core, direction) + split.suffix;
        if (negative.isBlocked(token, whole)) {
            blockedPairs.insert(pairKey(token, whole));
        }
    }

    const AutoMode mode = collaborators_.settings.autoMode();
    ClassifierContext context = makeBuiltInClassifierContext(
        mode == AutoMode::conservative ? SensitivityMode::accurate : SensitivityMode::aggressive);
    context.learnedPair = [learnedPairs =
                               std::move(learnedPairs)](std::string_view word) -> std::optional<LearnedPair> {
        const auto found = learnedPairs.find(unicode::lowercased(word));
        return found == learnedPairs.end() ? std::nullopt : std::optional(found->second);
    };
    context.negativeBlock = [blockedSources = std::move(blockedSources), blockedPairs = std::move(blockedPairs)](
                                std::string_view source, std::string_view replacement) {
        return blockedSources.contains(unicode::lowercased(source)) ||
               blockedPairs.contains(pairKey(source, replacement));
    };
    return context;
}

ClassifierResult CorrectionOrchestrator::classify(const std::string& token, Layout inputLayout,
                                                  const std::optional<std::string>& bundleID) const {
    const WordCandidate candidate{TypingToken{token, 0, std::nullopt}, bundleID.value_or(""), inputLayout};
    return WordClassifier(makeClassifierContext(token, inputLayout)).classify(candidate);
}

void CorrectionOrchestrator::publishDiagnostic(const std::string& token, const ClassifierResult& result) {
    if (!delegate) {
        return;
    }
    CorrectionDiagnostic diagnostic{token, std::nullopt, false, 0, 0, std::nullopt};
    if (const auto* skip = std::get_if<ClassifierResult::Skip>(&result.value)) {
        if (skip->reason.kind() == ClassifierSkipReason::Kind::tooShort) {
            diagnostic.skipReason = SkipReason::tooShort;
        } else {
            diagnostic.skipReason = skip->reason.shapeReason();
        }
    } else if (const auto* suggestion = std::get_if<ClassifierResult::Suggest>(&result.value)) {
        diagnostic.suggestion = suggestion->replacement;
        diagnostic.shouldFix = true;
        diagnostic.confidence = suggestion->confidence;
    }
    delegate->publishDiagnostic(diagnostic);
}

void CorrectionOrchestrator::evaluateBoundaryCandidate(const std::string& token, const std::string& boundary) {
    const std::optional<Layout> layout = inputLayout(token);
    if (!layout) {
        logger_.debug("v2 candidate skipped — no input layout reported");
        performPendingLayoutSwitchIfDue();
        return;
    }
    const std::optional<std::string> bundleID = collaborators_.appRules.frontmostBundleID();
    const ClassifierResult result = classify(token, *layout, bundleID);
    publishDiagnostic(token, result);
    const std::optional<Floor> cap = effectiveModeCap(bundleID);
    const auto* suggestion = std::get_if<ClassifierResult::Suggest>(&result.value);
    const double threshold = isStrict(cap) ? kBoundaryStrictThreshold : kBoundaryThreshold;
    if (suggestion != nullptr && cap != Floor::off() && suggestion->confidence >= threshold) {
        applyCorrection(token, suggestion->replacement, boundary, TriggerSource::boundary, bundleID,
                        suggestion->confidence);
        return;
    }
    performPendingLayoutSwitchIfDue();
}

bool CorrectionOrchestrator::isVetoedByUserTerm(std::string_view token) const {
    const std::string lowered = unicode::lowercased(token);
    const std::vector<std::string> terms = collaborators_.userTerms.terms();
    return std::any_of(terms.begin(), terms.end(),
                       [&](const std::string& term) { return unicode::lowercased(term).starts_with(lowered); });
}

void CorrectionOrchestrator::evaluatePreBoundaryCandidate() {
    if (!collaborators_.settings.correctBeforeSpaceEnabled() || collaborators_.appRules.shouldSkipCurrentContext()) {
        return;
    }
    const auto* building = std::get_if<TypingSession::State::Building>(&session_.state.value);
    if (building == nullptr) {
        return;
    }
    const std::string token = building->token;
    const MonotonicInstant sessionStart = building->since;
    const std::size_t length = unicode::graphemeCount(token);
    if (length < kEarlyFixShortestToken) {
        return;
    }
    const std::optional<Layout> layout = inputLayout(token);
    if (!layout) {
        return;
    }
    const std::optional<std::string> bundleID = collaborators_.appRules.frontmostBundleID();
    const ClassifierResult result = classify(token, *layout, bundleID);
    const std::optional<Floor> cap = effectiveModeCap(bundleID);
    const auto* suggestion = std::get_if<ClassifierResult::Suggest>(&result.value);
    if (!isVetoedByUserTerm(token) && suggestion != nullptr && cap != Floor::off() &&
        length >= ClassifierWeights::preBoundaryMinimumLength(suggestion->source)) {
        const double threshold = isStrict(cap) ? kEarlyFixStrictThreshold : kEarlyFixThreshold;
        if (suggestion->confidence >= threshold) {
            applyCorrection(token, suggestion->replacement, std::nullopt, TriggerSource::preBoundary, bundleID,
                            suggestion->confidence);
            return;
        }
    }
    const bool ngramHint = suggestion != nullptr && suggestion->source == SignalSource::ngram &&
                           suggestion->confidence >= kNgramHintConfidence;
    if (*layout == Layout::en) {
        evaluatePrefixCompletion(token, sessionStart, bundleID, cap, ngramHint);
    }
}

void CorrectionOrchestrator::evaluatePrefixCompletion(const std::string& token, MonotonicInstant sessionStart,
                                                      const std::optional<std::string>& bundleID,
                                                      std::optional<Floor> modeCap, bool ngramSuggested) {
    if (modeCap == Floor::off() || lastPrefixCompletionSessionStart_ == sessionStart ||
        LanguageDetector::skipReason(token)) {
        return;
    }
    const std::string converted = LayoutConverter::convert(token, LayoutDirection::enToRu);
    if (converted == token) {
        return;
    }
    const std::vector<std::string> convertedCharacters = unicode::graphemes(converted);
    if (!std::all_of(convertedCharacters.begin(), convertedCharacters.end(),
                     [](const std::string& c) { return isCyrillicCharacter(c); }) ||
        convertedCharacters.size() < kPrefixCompletionShortestConversion) {
        return;
    }
    const std::string folded = Lexicon::foldYo(unicode::lowercased(converted));
    const auto& russian = Lexicon::russianPrefixIndex();
    const bool canBecomeRussian =
        Lexicon::sortedContains(folded, russian) || Lexicon::completionCount(folded, 1, russian) == 1 ||
        (ngramSuggested && convertedCharacters.size() >= kPrefixCompletionShortestHintedConversion);
    const std::string lowered = unicode::lowercased(token);
    const auto& english = Lexicon::englishPrefixIndex();
    if (!canBecomeRussian || Lexicon::sortedContains(lowered, english) || collaborators_.userTerms.contains(token) ||
        Lexicon::hasCompletion(lowered, english) || isVetoedByUserTerm(token)) {
        return;
    }
    const NegativeCorrectionsProviding& negative = collaborators_.negativeCorrections;
    for (std::size_t m = kPrefixCompletionShortestBlockedPrefix; m <= convertedCharacters.size(); ++m) {
        const std::string typedPrefix = unicode::graphemePrefix(token, m);
        const std::string convertedPrefix = unicode::graphemePrefix(converted, m);
        if (negative.isSourceWideBlocked(typedPrefix) || negative.isBlocked(typedPrefix, convertedPrefix)) {
            return;
        }
    }
    lastPrefixCompletionSessionStart_ = sessionStart;
    applyCorrection(token, converted, std::nullopt, TriggerSource::prefixCompletion, bundleID,
                    kPrefixCompletionConfidence);
}

}  // namespace orv
