#include "Detection/WordClassifier.hpp"

#include "Detection/ClassifierWeights.hpp"
#include "Detection/LanguageDetector.hpp"
#include "Detection/LayoutConverter.hpp"
#include "Detection/ScriptClasses.hpp"
#include "Detection/ScriptSignals.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <vector>

namespace orv {
namespace {

using Skip = ClassifierSkipReason;

Layout otherLayout(Layout layout) { return layout == Layout::en ? Layout::ru : Layout::en; }

std::size_t letterCount(std::string_view word) {
    const std::vector<std::string> characters = unicode::graphemes(word);
    return static_cast<std::size_t>(
        std::count_if(characters.begin(), characters.end(), [](const std::string& c) { return isLetter(c); }));
}

bool everyCharacterIn(std::string_view text, std::string_view allowed) {
    const std::vector<std::string> characters = unicode::graphemes(text);
    return std::all_of(characters.begin(), characters.end(), [allowed](const std::string& c) {
        return c.size() == 1 && allowed.find(c[0]) != std::string_view::npos;
    });
}

bool isSuggestion(const ClassifierResult& result) {
    return std::holds_alternative<ClassifierResult::Suggest>(result.value);
}

// Sources that stand on the user's own data or fixed pairs rather than on the letters of the word.
bool isExplicitSource(SignalSource source) {
    return source == SignalSource::learned || source == SignalSource::shortcut || source == SignalSource::userForce;
}

}  // namespace

ClassifierResult WordClassifier::decide(std::string_view word, Layout inputLayout) const {
    if (mixesLatinAndCyrillic(word)) {
        return ClassifierResult::skip(Skip::mixedAlphabet());
    }
    if (std::optional<ClassifierResult> shapeVerdict = decideShape(word)) {
        return *shapeVerdict;
    }
    if (context.userSkipWord(word)) {
        return ClassifierResult::skip(Skip::userSkipWord());
    }
    if (context.shortWordAllowlist(word, inputLayout)) {
        return ClassifierResult::skip(Skip::shortWordAllowlist());
    }
    // A forced pair is the user's explicit wish: no block applies to it.
    if (std::optional<std::string> forced = context.userForcePair(word)) {
        return ClassifierResult::suggest(std::move(*forced), ClassifierWeights::kForcedConfidence,
                                         SignalSource::userForce);
    }
    if (std::optional<std::string> shortcut = context.explicitShortcut(word)) {
        if (context.negativeBlock(word, *shortcut)) {
            return ClassifierResult::skip(Skip::negativeBlock());
        }
        return ClassifierResult::suggest(std::move(*shortcut), ClassifierWeights::kShortcutConfidence,
                                         SignalSource::shortcut);
    }
    const auto isDictionaryWord = [this](std::string_view text) {
        return std::max(context.dictionaryScore(text, Layout::en), context.dictionaryScore(text, Layout::ru)) >= 1.0;
    };
    if (isDictionaryWord(word)) {
        return ClassifierResult::skip(Skip::realWord());
    }
    if (std::optional<LearnedPair> learned = context.learnedPair(word)) {
        if (context.negativeBlock(word, learned->replacement)) {
            return ClassifierResult::skip(Skip::negativeBlock());
        }
        if (letterCount(word) >= 3 || isDictionaryWord(learned->replacement)) {
            return ClassifierResult::suggest(std::move(learned->replacement), ClassifierWeights::kLearnedConfidence,
                                             SignalSource::learned);
        }
        return ClassifierResult::skip(Skip::tooShort());
    }
    return decideConversion(word, inputLayout);
}

std::optional<ClassifierResult> WordClassifier::decideShape(std::string_view word) const {
    const std::optional<SkipReason> shape = LanguageDetector::skipReason(word);
    if (!shape) {
        return std::nullopt;
    }
    switch (*shape) {
        case SkipReason::tooShort:
        case SkipReason::containsDigits:
            // What the user taught outweighs the shape.
            if (context.learnedPair(word)) {
                return std::nullopt;
            }
            break;
        case SkipReason::urlLike:
            if (isConvertibleURLLikeToken(word)) {
                return std::nullopt;
            }
            break;
        case SkipReason::emailLike:
        case SkipReason::codeLike:
        case SkipReason::passwordLike:
        case SkipReason::noLetters: break;
    }
    return ClassifierResult::skip(Skip::shape(*shape));
}

ClassifierResult WordClassifier::decideConversion(std::string_view word, Layout inputLayout) const {
    const Layout target = otherLayout(inputLayout);
    const std::string converted = context.layoutConvert(word, target);
    if (converted == word) {
        return ClassifierResult::skip(Skip::lowConfidence());
    }
    if (context.negativeBlock(word, converted)) {
        return ClassifierResult::skip(Skip::negativeBlock());
    }
    const std::size_t length = unicode::graphemeCount(word);
    const double dictionary = context.dictionaryScore(converted, target);
    if (dictionary < 1.0 && length < 3) {
        return ClassifierResult::skip(Skip::tooShort());
    }
    const double ngram = context.ngramScore(converted, target);
    const double consonantRun = ConsonantRunSignal::score(ConsonantRunSignal::longestConsonantRun(word));
    const double score = std::clamp(ClassifierWeights::kDictionaryWeight * dictionary +
                                        ClassifierWeights::kNgramWeight * ngram +
                                        ClassifierWeights::kConsonantRunWeight * consonantRun,
                                    0.0, 1.0);
    // Written so that a NaN from a closure ends here too instead of becoming a confidence.
    if (!(score > 0)) {
        return ClassifierResult::skip(Skip::lowConfidence());
    }
    double confidence = score;
    if (dictionary >= 1.0) {
        confidence = std::max(score, ClassifierWeights::kDictionaryFloor);
    } else if (length >= ClassifierWeights::ngramFloorMinimumLength(inputLayout) &&
               ngram >= ClassifierWeights::kNgramFloorMinimumScore &&
               ngram - context.ngramScore(word, inputLayout) >= ClassifierWeights::ngramFloorMinimumGain(inputLayout)) {
        confidence = std::max(score, ClassifierWeights::kNgramFloor);
    }
    const SignalSource source = ngram > dictionary ? SignalSource::ngram : SignalSource::dictionary;
    return ClassifierResult::suggest(converted, confidence, source);
}

bool WordClassifier::isConvertibleURLLikeToken(std::string_view word) const {
    const std::string converted = context.layoutConvert(word, Layout::ru);
    if (converted == word) {
        return false;
    }
    const std::vector<std::string> characters = unicode::graphemes(converted);
    const bool hasCyrillic =
        std::any_of(characters.begin(), characters.end(), [](const std::string& c) { return isCyrillicCharacter(c); });
    const bool hasAddressPunctuation = std::any_of(characters.begin(), characters.end(), [](const std::string& c) {
        return c == "." || c == ":" || c == "/";
    });
    return hasCyrillic && !hasAddressPunctuation;
}

bool WordClassifier::isCoreRescued(std::string_view raw, Layout inputLayout) const {
    const Layout target = otherLayout(inputLayout);
    const LayoutConverter::AffixSplit narrow = LayoutConverter::splitPunctuation(raw);
    if (narrow.core.empty() || narrow.core == raw) {
        return false;
    }
    const std::string convertedCore = context.layoutConvert(narrow.core, target);
    if (convertedCore == narrow.core || context.dictionaryScore(convertedCore, target) < 1.0) {
        return false;
    }
    const std::string affixes = narrow.prefix + narrow.suffix;
    // On the US layout "?" is the Russian comma, and ";" ":" are the letters ж Ж: such affixes belong to the word.
    if (inputLayout == Layout::en && everyCharacterIn(affixes, "?")) {
        return false;
    }
    if (everyCharacterIn(affixes, ";:")) {
        return false;
    }
    if (inputLayout == Layout::ru || !everyCharacterIn(affixes, ".,")) {
        return true;
    }
    if (unicode::graphemeCount(narrow.core) <= 2) {
        return true;
    }
    // "." and "," are б and ю on the US layout: when the whole token converts to a dictionary word, they are
    // letters and the core is not rescued.
    const std::string convertedWhole = context.layoutConvert(raw, target);
    return convertedWhole == raw || context.dictionaryScore(convertedWhole, target) < 1.0;
}

ClassifierResult WordClassifier::classify(const WordCandidate& candidate) const {
    const std::string& raw = candidate.token.raw;
    const Layout layout = candidate.inputLayout;
    const LayoutConverter::AffixSplit wide = LayoutConverter::splitPunctuationAndBrackets(raw);
    ClassifierResult whole = decide(raw, layout);
    if (wide.core.empty() || wide.core == raw) {
        return whole;
    }
    if (const auto* suggestion = std::get_if<ClassifierResult::Suggest>(&whole.value);
        suggestion != nullptr && isExplicitSource(suggestion->source)) {
        return whole;
    }
    if (const auto* skip = std::get_if<ClassifierResult::Skip>(&whole.value); skip != nullptr) {
        const auto kind = skip->reason.kind();
        if (kind != ClassifierSkipReason::Kind::tooShort && kind != ClassifierSkipReason::Kind::lowConfidence) {
            return whole;
        }
    }
    if (!isCoreRescued(raw, layout)) {
        return ClassifierResult::skip(Skip::realWord());
    }
    const LayoutConverter::AffixSplit narrow = LayoutConverter::splitPunctuation(raw);
    // The core's suggestion with the affixes put back, unless the user blocked the whole result.
    const auto fromCore = [&](const LayoutConverter::AffixSplit& split) -> std::optional<ClassifierResult> {
        ClassifierResult core = decide(split.core, layout);
        auto* suggestion = std::get_if<ClassifierResult::Suggest>(&core.value);
        if (suggestion == nullptr ||
            (unicode::graphemeCount(split.core) < 2 && !isExplicitSource(suggestion->source))) {
            return std::nullopt;
        }
        std::string replacement = split.prefix + suggestion->replacement + split.suffix;
        if (context.negativeBlock(raw, replacement)) {
            return ClassifierResult::skip(Skip::negativeBlock());
        }
        return ClassifierResult::suggest(std::move(replacement), suggestion->confidence, suggestion->source);
    };
    if (!narrow.core.empty() && narrow.core != raw) {
        if (std::optional<ClassifierResult> result = fromCore(narrow)) {
            return *result;
        }
    }
    if (wide.core != narrow.core) {
        if (std::optional<ClassifierResult> result = fromCore(wide)) {
            return *result;
        }
    }
    if (isSuggestion(whole)) {
        return whole;
    }
    ClassifierResult wideCore = decide(wide.core, layout);
    return isSuggestion(wideCore) ? whole : wideCore;
}

}  // namespace orv
