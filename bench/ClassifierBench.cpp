#include "Detection/Lexicon.hpp"
#include "Detection/WordClassifier.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void classify(benchmark::State& state, const std::string& raw, orv::Layout layout) {
    const orv::WordClassifier classifier(orv::makeBuiltInClassifierContext(orv::SensitivityMode::accurate));
    const orv::WordCandidate candidate{orv::TypingToken{raw, 0, std::nullopt}, "com.example.app", layout};
    classifier.classify(candidate);  // the word lists are built before timing starts
    for (auto _ : state) {
        benchmark::DoNotOptimize(classifier.classify(candidate));
    }
}

BENCHMARK_CAPTURE(classify, dictionaryWord, std::string("because"), orv::Layout::en);
BENCHMARK_CAPTURE(classify, wrongLayoutWord, std::string("ghbdtn"), orv::Layout::en);
BENCHMARK_CAPTURE(classify, wrongLayoutWordWithComma, std::string("ghbdtn,"), orv::Layout::en);
BENCHMARK_CAPTURE(classify, longNonWord, std::string("xkcdqwrtzplmnbvcx"), orv::Layout::en);

void buildWordSets(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(orv::Lexicon::buildWordSets());
    }
}
BENCHMARK(buildWordSets)->Unit(benchmark::kMillisecond);

void buildPrefixIndexes(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(orv::Lexicon::buildEnglishPrefixIndex());
        benchmark::DoNotOptimize(orv::Lexicon::buildRussianPrefixIndex());
    }
}
BENCHMARK(buildPrefixIndexes)->Unit(benchmark::kMillisecond);

}  // namespace
