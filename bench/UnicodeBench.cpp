#include "Support/Unicode.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Typical typed words, and a longer mixed line with accents, Cyrillic and an emoji with a skin tone.
const std::string kLatin = "hello";
const std::string kCyrillic = "\u043F\u0440\u0438\u0432\u0435\u0442";  // привет
const std::string kMixed = "\u041F\u0440\u0438\u0432\u0435\u0442, world! \u0401\u0436\u0438\u043A caf\u00E9 "
                           "\u2014 na\u00EFve \U0001F44D\U0001F3FD 42!!!";

void graphemeCount(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(orv::unicode::graphemeCount(text));
    }
}

void lowercased(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(orv::unicode::lowercased(text));
    }
}

// Against the upper-case form, so both sides have to be folded in full.
void equalsIgnoringCase(benchmark::State& state, const std::string& text) {
    const std::string other = orv::unicode::uppercased(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(orv::unicode::equalsIgnoringCase(text, other));
    }
}

BENCHMARK_CAPTURE(graphemeCount, latin, kLatin);
BENCHMARK_CAPTURE(graphemeCount, cyrillic, kCyrillic);
BENCHMARK_CAPTURE(graphemeCount, mixed40, kMixed);
BENCHMARK_CAPTURE(lowercased, latin, kLatin);
BENCHMARK_CAPTURE(lowercased, cyrillic, kCyrillic);
BENCHMARK_CAPTURE(lowercased, mixed40, kMixed);
BENCHMARK_CAPTURE(equalsIgnoringCase, latin, kLatin);
BENCHMARK_CAPTURE(equalsIgnoringCase, cyrillic, kCyrillic);
BENCHMARK_CAPTURE(equalsIgnoringCase, mixed40, kMixed);

}  // namespace
