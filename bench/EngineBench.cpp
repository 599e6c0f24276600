#include "Engine/TypingSession.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;
using orv::KeyEvent;
using orv::MonotonicInstant;
using orv::TypingSession;

const TypingSession::Config kConfig{1500ms, 30ms, 30s};
constexpr MonotonicInstant kStart{100s};

// Each iteration starts again from the same short word, so the token does not grow without bound; the reset
// is a copy of a short string and is included in the figures.
void transitionFromWord(benchmark::State& state, const std::string& word, const TypingSession::Input& input) {
    const TypingSession::State building = TypingSession::State::building(word, kStart);
    TypingSession session{kConfig, building};
    for (auto _ : state) {
        session.state = building;
        benchmark::DoNotOptimize(session.transition(input));
        benchmark::DoNotOptimize(session.state);
    }
}

TypingSession::Input key(TypingSession::KeyKind kind) {
    return TypingSession::Input::key(KeyEvent::keyDown(0, 0, kStart + 200ms), std::move(kind));
}

const std::string kLatinWord = "ghbdt";
const std::string kCyrillicWord = "\u043F\u0440\u0438\u0432\u0435";  // приве

BENCHMARK_CAPTURE(transitionFromWord, printableLatin, kLatinWord, key(TypingSession::KeyKind::printable("n")));
BENCHMARK_CAPTURE(transitionFromWord, printableCyrillic, kCyrillicWord,
                  key(TypingSession::KeyKind::printable("\u0442")));
BENCHMARK_CAPTURE(transitionFromWord, boundary, kLatinWord, key(TypingSession::KeyKind::boundary(" ")));
BENCHMARK_CAPTURE(transitionFromWord, deletionLatin, kLatinWord, key(TypingSession::KeyKind::deletion()));
BENCHMARK_CAPTURE(transitionFromWord, deletionCyrillic, kCyrillicWord, key(TypingSession::KeyKind::deletion()));

}  // namespace
