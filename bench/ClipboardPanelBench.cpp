#include "FixedPanelHistory.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryPanelModel.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace orv;

constexpr int kFullHistory = 200;
constexpr std::size_t kLongText = 10'000;

// Text of about the given length made of the phrase, different from every other one by its number.
std::string textNumbered(int number, std::string_view phrase, std::size_t length) {
    std::string text = "copy " + std::to_string(number) + " ";
    while (text.size() < length) {
        text += phrase;
    }
    return text;
}

// A full history of long texts: every fourth in Russian, every tenth pinned, every fifth an image with
// recognised text.
std::vector<ClipboardHistoryItem> fullHistory() {
    std::vector<ClipboardHistoryItem> items;
    for (int number = 0; number < kFullHistory; ++number) {
        ClipboardHistoryItem item;
        item.id = Uuid::random();
        item.isPinned = number % 10 == 0;
        const std::string_view phrase = number % 4 == 0 ? "съешь же ещё этих мягких французских булок "
                                                        : "the quick brown fox jumps over the lazy dog ";
        if (number % 5 == 0) {
            item.kind = ClipboardHistoryKind::image;
            item.title = "Image";
            item.subtitle = "PNG, 1280 × 800";
            item.ocrText = textNumbered(number, phrase, kLongText);
        } else {
            item.kind = ClipboardHistoryKind::text;
            item.plainText = textNumbered(number, phrase, kLongText);
            item.title = item.plainText->substr(0, 60);
            item.subtitle = "10 000 characters";
        }
        items.push_back(std::move(item));
    }
    return items;
}

struct FullPanel {
    FixedPanelHistory history{fullHistory()};
    ClipboardHistoryPanelSelection selection;
    InMemoryUserDefaults defaults;
    LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; }};
    ClipboardHistoryPanelModel model{history, selection, texts};
};

// One keystroke in the search field of a full panel: the query grows by a letter (or empties, every so
// often), the selection is kept on a listed item, and the view reads the sections and the empty state.
void keystrokeInFullHistory(benchmark::State& state) {
    FullPanel panel;
    auto& [history, selection, defaults, texts, model] = panel;
    const std::string typed = "lazy dox";
    std::size_t length = 0;
    for (auto _ : state) {
        length = (length + 1) % (typed.size() + 1);
        selection.searchQuery.set(typed.substr(0, length));
        benchmark::DoNotOptimize(model.visiblePinnedItems());
        benchmark::DoNotOptimize(model.visibleRecentItems());
        benchmark::DoNotOptimize(model.emptyState());
    }
}
BENCHMARK(keystrokeInFullHistory)->Unit(benchmark::kMillisecond);

// The first letter typed after the panel opens, when no text of the history has been lower-cased yet.
void firstKeystrokeAfterOpening(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto panel = std::make_unique<FullPanel>();
        state.ResumeTiming();
        panel->selection.searchQuery.set("l");
        benchmark::DoNotOptimize(panel->model.visiblePinnedItems());
        benchmark::DoNotOptimize(panel->model.visibleRecentItems());
        benchmark::DoNotOptimize(panel->model.emptyState());
        state.PauseTiming();
        panel.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(firstKeystrokeAfterOpening)->Unit(benchmark::kMillisecond);

}  // namespace
