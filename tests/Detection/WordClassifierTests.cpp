#include "Detection/LayoutConverter.hpp"
#include "Detection/TriggerDecision.hpp"
#include "Detection/WordClassifier.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv {
namespace {

using Kind = ClassifierSkipReason::Kind;

// A small world of the classifier's own: hand-made dictionaries and user data, the real layout converter.
struct World {
    std::set<std::string, std::less<>> english;
    std::set<std::string, std::less<>> russian;
    std::map<std::string, std::string, std::less<>> learned;
    std::map<std::string, std::string, std::less<>> forced;
    std::map<std::string, std::string, std::less<>> shortcuts;
    std::set<std::pair<std::string, std::string>> blocked;
    std::map<std::string, double, std::less<>> ngram;

    WordClassifier classifier() const {
        ClassifierContext context;
        context.learnedPair = [this](std::string_view word) -> std::optional<LearnedPair> {
            const auto found = learned.find(word);
            return found == learned.end() ? std::nullopt : std::optional(LearnedPair{found->second, 1});
        };
        context.negativeBlock = [this](std::string_view source, std::string_view replacement) {
            return blocked.contains({std::string(source), std::string(replacement)});
        };
        context.userForcePair = [this](std::string_view word) { return lookup(forced, word); };
        context.explicitShortcut = [this](std::string_view word) { return lookup(shortcuts, word); };
        context.dictionaryScore = [this](std::string_view word, Layout layout) {
            return (layout == Layout::en ? english : russian).contains(word) ? 1.0 : 0.0;
        };
        context.ngramScore = [this](std::string_view word, Layout) {
            const auto found = ngram.find(word);
            return found == ngram.end() ? 0.0 : found->second;
        };
        context.layoutConvert = [](std::string_view word, Layout target) {
            return LayoutConverter::convert(word,
                                            target == Layout::ru ? LayoutDirection::enToRu : LayoutDirection::ruToEn);
        };
        return WordClassifier(context);
    }

    ClassifierResult classify(std::string raw, Layout layout) const {
        return classifier().classify(WordCandidate{TypingToken{std::move(raw), 0, std::nullopt}, "", layout});
    }

private:
    static std::optional<std::string> lookup(const std::map<std::string, std::string, std::less<>>& map,
                                             std::string_view word) {
        const auto found = map.find(word);
        return found == map.end() ? std::nullopt : std::optional(found->second);
    }
};

std::optional<Kind> skipKind(const ClassifierResult& result) {
    const auto* skip = std::get_if<ClassifierResult::Skip>(&result.value);
    return skip ? std::optional(skip->reason.kind()) : std::nullopt;
}

std::optional<ClassifierResult::Suggest> suggestion(const ClassifierResult& result) {
    const auto* suggested = std::get_if<ClassifierResult::Suggest>(&result.value);
    return suggested ? std::optional(*suggested) : std::nullopt;
}

TEST(WordClassifier, Skips) {
    World world;
    world.russian = {"привет"};
    world.english = {"hello"};
    world.learned = {{"zq", "яй"}, {"z1", "zz"}};
    world.shortcuts = {{"yt", "не"}};
    world.blocked = {{"yt", "не"}};
    world.russian.insert({"дела", "делаю"});
    struct Case {
        const char* raw;
        Layout layout;
        ClassifierResult expected;
    };
    const Case cases[] = {
        {"прiвет", Layout::ru, ClassifierResult::skip(ClassifierSkipReason::mixedAlphabet())},
        {"hello", Layout::en, ClassifierResult::skip(ClassifierSkipReason::realWord())},
        {"qx", Layout::en, ClassifierResult::skip(ClassifierSkipReason::shape(SkipReason::tooShort))},
        {"zq", Layout::en, ClassifierResult::skip(ClassifierSkipReason::tooShort())},  // learned, not a word
        {"z1", Layout::en, ClassifierResult::skip(ClassifierSkipReason::tooShort())},  // too few letters
        {"yt", Layout::en, ClassifierResult::skip(ClassifierSkipReason::negativeBlock())},
        {"αβγ", Layout::en, ClassifierResult::skip(ClassifierSkipReason::lowConfidence())},
        {"ghbdtn/rfr.ru", Layout::en, ClassifierResult::skip(ClassifierSkipReason::shape(SkipReason::urlLike))},
        {"me@host.io", Layout::en, ClassifierResult::skip(ClassifierSkipReason::shape(SkipReason::emailLike))},
        // The whole token converts to делаю, a word: the full stop is the letter ю, not punctuation.
        {"ltkf.", Layout::en, ClassifierResult::skip(ClassifierSkipReason::realWord())},
        // "?" is the Russian comma and ";" the letter ж: neither is split off as punctuation.
        {"ghbdtn?", Layout::en, ClassifierResult::skip(ClassifierSkipReason::realWord())},
        {"ghbdtn;", Layout::en, ClassifierResult::skip(ClassifierSkipReason::realWord())},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(world.classify(c.raw, c.layout), c.expected) << c.raw << ": " << toString(world.classify(c.raw, c.layout));
    }
}

TEST(WordClassifier, Suggestions) {
    World world;
    world.russian = {"привет"};
    world.english = {"zoo"};
    world.learned = {{"z1", "zoo"}, {"ghbdtn", "пока"}};
    world.forced = {{"ntcn", "тест"}};
    world.blocked = {{"ntcn", "тест"}};
    world.ngram = {{"олдь", 0.8}, {"jklm", 0.4}};
    struct Case {
        const char* raw;
        Layout layout;
        const char* replacement;
        double minimumConfidence;
        SignalSource source;
    };
    const Case cases[] = {
        {"ghbdtn", Layout::en, "пока", 0.97, SignalSource::learned},  // learned, the word is no dictionary word
        {"z1", Layout::en, "zoo", 0.97, SignalSource::learned},       // overrides the digits shape
        {"ntcn", Layout::en, "тест", 1.0, SignalSource::userForce},   // forced even though blocked
        {"jklm", Layout::en, "олдь", 0.86, SignalSource::ngram},      // strong n-gram evidence alone
    };
    for (const Case& c : cases) {
        const ClassifierResult result = world.classify(c.raw, c.layout);
        const auto suggested = suggestion(result);
        ASSERT_TRUE(suggested) << c.raw << ": " << toString(result);
        EXPECT_EQ(suggested->replacement, c.replacement) << c.raw;
        EXPECT_GE(suggested->confidence, c.minimumConfidence) << c.raw;
        EXPECT_EQ(suggested->source, c.source) << c.raw;
    }
}

TEST(WordClassifier, DictionaryConversionsAndTheirPunctuation) {
    World world;
    world.russian = {"привет"};
    struct Case {
        const char* raw;
        const char* replacement;
    };
    const Case cases[] = {
        {"ghbdtn", "привет"},
        {"ghbdtn.", "привет."},  // the core converts to a word, the whole token does not
        {"(ghbdtn)", "(привет)"},
        {"ghbdtn.rfr", "приветюкак"},  // looks like an address but is Cyrillic typed on punctuation keys
    };
    for (const Case& c : cases) {
        const ClassifierResult result = world.classify(c.raw, Layout::en);
        const auto suggested = suggestion(result);
        ASSERT_TRUE(suggested) << c.raw << ": " << toString(result);
        EXPECT_EQ(suggested->replacement, c.replacement);
    }
    const auto dictionary = suggestion(world.classify("ghbdtn", Layout::en));
    EXPECT_GE(dictionary->confidence, 0.97);
    EXPECT_EQ(dictionary->source, SignalSource::dictionary);
}

TEST(WordClassifier, NgramFloorNeedsLongerWordsOnTheRussianLayout) {
    World world;
    // Typed on the Russian layout, 6 characters: below the 9 the floor asks for.
    world.ngram = {{"strong", 0.8}, {"ыекщтп", 0.4}};
    const auto shortWord = suggestion(world.classify("ыекщтп", Layout::ru));
    ASSERT_TRUE(shortWord);
    EXPECT_LT(shortWord->confidence, 0.86);
    EXPECT_EQ(shortWord->source, SignalSource::ngram);
    world.ngram = {{"strongest", 0.8}, {"ыекщтпуые", 0.4}};
    EXPECT_GE(suggestion(world.classify("ыекщтпуые", Layout::ru))->confidence, 0.86);
}

TEST(WordClassifier, EqualEvidenceCountsAsDictionary) {
    World world;  // nothing known: only the consonant run gives a score
    const auto result = suggestion(world.classify("ghbdtn", Layout::en));
    ASSERT_TRUE(result);
    EXPECT_DOUBLE_EQ(result->confidence, 0.15);
    EXPECT_EQ(result->source, SignalSource::dictionary);
}

TEST(WordClassifier, BuiltInContextCorrectsTypicalWords) {
    const WordClassifier classifier(makeBuiltInClassifierContext(SensitivityMode::accurate));
    const auto classify = [&](std::string raw, Layout layout) {
        return classifier.classify(WordCandidate{TypingToken{std::move(raw), 0, std::nullopt}, "", layout});
    };
    EXPECT_EQ(suggestion(classify("ghbdtn", Layout::en))->replacement, "привет");
    EXPECT_EQ(suggestion(classify("руддщ", Layout::ru))->replacement, "hello");
    EXPECT_EQ(suggestion(classify("yt", Layout::en))->replacement, "не");
    EXPECT_EQ(skipKind(classify("hello", Layout::en)), Kind::realWord);
    EXPECT_EQ(skipKind(classify("привет", Layout::ru)), Kind::realWord);
}

TEST(TriggerDecision, Acceptance) {
    using TriggerDecision::SensitivityFloor;
    const auto suggest = [](double confidence, SignalSource source = SignalSource::dictionary) {
        return ClassifierResult::suggest("x", confidence, source);
    };
    struct Case {
        ClassifierResult result;
        TriggerSource trigger;
        SensitivityMode sensitivity;
        std::optional<SensitivityFloor> floor;
        std::size_t length;
        bool accepted;
    };
    const auto aggressive = SensitivityMode::aggressive;
    const auto accurate = SensitivityMode::accurate;
    const Case cases[] = {
        {suggest(0.62), TriggerSource::boundary, aggressive, std::nullopt, 6, true},
        {suggest(0.62), TriggerSource::boundary, aggressive, SensitivityFloor::capped(accurate), 6, false},
        {suggest(0.62), TriggerSource::boundary, aggressive, SensitivityFloor::capped(aggressive), 6, true},
        {suggest(0.62), TriggerSource::boundary, accurate, SensitivityFloor::capped(aggressive), 6, false},
        {suggest(0.85), TriggerSource::boundary, accurate, std::nullopt, 6, true},
        {suggest(0.84), TriggerSource::boundary, accurate, std::nullopt, 6, false},
        {suggest(1.0), TriggerSource::boundary, aggressive, SensitivityFloor::off(), 6, false},
        {suggest(1.0), TriggerSource::manualDoubleTap, aggressive, SensitivityFloor::off(), 6, false},
        {suggest(1.0), TriggerSource::preBoundary, aggressive, std::nullopt, 3, false},
        {suggest(1.0, SignalSource::learned), TriggerSource::preBoundary, aggressive, std::nullopt, 3, true},
        {suggest(0.94), TriggerSource::preBoundary, aggressive, std::nullopt, 4, true},
        {suggest(0.96), TriggerSource::preBoundary, accurate, std::nullopt, 4, false},
        {suggest(0.1), TriggerSource::manualDoubleTap, accurate, std::nullopt, 1, true},
        {suggest(0.1), TriggerSource::prefixCompletion, accurate, std::nullopt, 1, true},
        {ClassifierResult::skip(ClassifierSkipReason::realWord()), TriggerSource::manualDoubleTap, accurate,
         std::nullopt, 5, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(TriggerDecision::accepts(c.result, c.trigger, c.sensitivity, c.floor, c.length), c.accepted)
            << "case " << i;
    }
    EXPECT_EQ(TriggerDecision::effectiveFloor(aggressive, SensitivityFloor::capped(accurate)),
              SensitivityFloor::capped(accurate));
    EXPECT_EQ(TriggerDecision::effectiveFloor(accurate, SensitivityFloor::capped(aggressive)),
              SensitivityFloor::capped(accurate));
    EXPECT_EQ(TriggerDecision::effectiveFloor(aggressive, std::nullopt), SensitivityFloor::capped(aggressive));
}

}  // namespace
}  // namespace orv
