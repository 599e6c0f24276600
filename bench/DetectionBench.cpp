#include "Detection/LayoutConverter.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void convert(benchmark::State& state, const std::string& text, orv::LayoutDirection direction) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(orv::LayoutConverter::convert(text, direction));
    }
}

void splitPunctuationAndBrackets(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(orv::LayoutConverter::splitPunctuationAndBrackets(text));
    }
}

BENCHMARK_CAPTURE(convert, enToRu, std::string("ghbdtn"), orv::LayoutDirection::enToRu);
BENCHMARK_CAPTURE(convert, ruToEn, std::string("\u0440\u0443\u0434\u0434\u0449"),  // руддщ
                  orv::LayoutDirection::ruToEn);
BENCHMARK_CAPTURE(splitPunctuationAndBrackets, quotedWord,
                  std::string("\u00AB\u0441\u043B\u043E\u0432\u043E\u00BB,"));  // «слово»,

}  // namespace
