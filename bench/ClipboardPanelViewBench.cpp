#include "FixedPanelHistory.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryPanelView.hpp"
#include "UI/ClipboardPanel/ClipboardPanelCaches.hpp"
#include "UI/Kit/KitApplication.hpp"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>

namespace {

using namespace orv;

constexpr int kItems = 200;
constexpr std::size_t kTextBytes = 32 << 20;

std::string repeated(std::string_view phrase, std::size_t length) {
    std::string text;
    text.reserve(length + phrase.size());
    while (text.size() < length) {
        text += phrase;
    }
    return text;
}

std::vector<std::uint8_t> screenshotPreview(int number) {
    QImage image(320, 200, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv((number * 37) % 360, 60, 230));
    QPainter painter(&image);
    painter.drawText(QRect(10, 10, 300, 180), Qt::TextWordWrap, QString("Screenshot %1 of a report").arg(number));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// What people copy: snippets, paragraphs, code, screenshots with recognised text, and logs, which hold most
// of the 32 MiB. Every tenth is pinned.
std::vector<ClipboardHistoryItem> realisticHistory() {
    std::vector<ClipboardHistoryItem> items;
    const int logs = kItems / 5;
    std::size_t otherBytes = 0;
    for (int number = 0; number < kItems; ++number) {
        ClipboardHistoryItem item;
        item.id = Uuid::random();
        item.payloadID = Uuid::random();
        item.isPinned = number % 10 == 0;
        item.kind = ClipboardHistoryKind::text;
        const std::string tag = " #" + std::to_string(number);
        switch (number % 5) {
            case 0: item.plainText = "Meeting moved to Thursday 15:00" + tag; break;
            case 1:
                item.plainText = repeated("Съешь же ещё этих мягких французских булок, да выпей чаю. ", 900) + tag;
                break;
            case 2:
                item.plainText = repeated("for (const auto& item : items) { total += item.byteCount; }\n", 6000) + tag;
                break;
            case 3:
                item.kind = ClipboardHistoryKind::image;
                item.title = "Image";
                item.subtitle = "PNG, 1280 × 800";
                item.imagePreviewData = screenshotPreview(number);
                item.ocrText = repeated("Quarterly report revenue by region and month ", 2000) + tag;
                break;
            case 4: break;
        }
        otherBytes += item.plainText.value_or("").size() + item.ocrText.value_or("").size();
        items.push_back(std::move(item));
    }
    const std::size_t logBytes = (kTextBytes - otherBytes) / logs;
    for (int number = 4; number < kItems; number += 5) {
        items[number].plainText =
            repeated("2026-12-13 14:02:11 INFO request served in 12 ms status=200 path=/api/orders\n", logBytes) +
            " #" + std::to_string(number);
    }
    for (ClipboardHistoryItem& item : items) {
        if (item.plainText) {
            item.title = item.plainText->substr(0, 80);
            item.subtitle = std::to_string(item.plainText->size()) + " chars";
        }
    }
    return items;
}

struct PanelParts {
    PanelParts() { selection.selectedID.set(history.items()[3].id); }
    std::unique_ptr<ClipboardHistoryPanelView> open() {
        auto view = std::make_unique<ClipboardHistoryPanelView>(
            history, selection, caches, englishTexts(),
            ClipboardHistoryPanelView::Actions{.onSelect = {}, .onExcludeApp = {}, .onClose = {}});
        view->show();
        view->repaint();
        return view;
    }
    bool applicationReady = (ensureKitApplication(), true);
    FixedPanelHistory history{realisticHistory()};
    ClipboardHistoryPanelSelection selection;
    ClipboardPanelCaches caches{history};
};

PanelParts& parts() {
    static PanelParts* shared = new PanelParts;
    return *shared;
}

// What the program holds on its heap, big blocks included: what a panel keeps while it is open, whatever the
// allocator had kept of earlier ones.
double heapMiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void settle(std::unique_ptr<ClipboardHistoryPanelView> view) {
    view.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// From nothing to the first frame painted: the content built over the full history and drawn.
void openPanelWithFullHistory(benchmark::State& state) {
    PanelParts& panel = parts();
    settle(panel.open());
    for (auto _ : state) {
        auto view = panel.open();
        state.PauseTiming();
        settle(std::move(view));
        state.ResumeTiming();
    }
}
BENCHMARK(openPanelWithFullHistory)->Unit(benchmark::kMillisecond);

// Queries as people type them: letters that keep most rows, narrow to a few, match nothing, and are erased.
const std::vector<std::string>& typedQueries() {
    static const std::vector<std::string> queries = {"e", "er", "err", "rep", "repo", "zq", "fo", "for (", "#1", "#13",
                                                     "", "чаю", "ч", ""};
    return queries;
}

// One keystroke in the search field of an open panel with the full history, and the repaint that shows it.
void keystrokeInFullPanel(benchmark::State& state) {
    PanelParts& panel = parts();
    auto view = panel.open();
    // Once the program has lower-cased a copy's texts it keeps them; this measures the keystrokes after that.
    for (const std::string& query : typedQueries()) {
        panel.selection.searchQuery.set(query);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& query = typedQueries()[next++ % typedQueries().size()];
        view->searchField()->setText(QString::fromStdString(query));
        panel.selection.searchQuery.set(query);
        view->repaint();
    }
    settle(std::move(view));
}
BENCHMARK(keystrokeInFullPanel)->Unit(benchmark::kMillisecond);

// The first letter typed into a panel opened anew, the history unchanged since it was last open.
void firstKeystrokeInReopenedPanel(benchmark::State& state) {
    PanelParts& panel = parts();
    panel.selection.searchQuery.set("e");
    panel.selection.searchQuery.set("");
    for (auto _ : state) {
        state.PauseTiming();
        auto view = panel.open();
        state.ResumeTiming();
        view->searchField()->setText("e");
        panel.selection.searchQuery.set("e");
        view->repaint();
        state.PauseTiming();
        panel.selection.searchQuery.set("");
        settle(std::move(view));
        state.ResumeTiming();
    }
}
BENCHMARK(firstKeystrokeInReopenedPanel)->Unit(benchmark::kMillisecond);

// What the open panel adds to the process, and what searching it adds on top, in MiB.
void memoryOfOpenPanel(benchmark::State& state) {
    PanelParts& panel = parts();
    settle(panel.open());
    for (auto _ : state) {
        const double before = heapMiB();
        auto view = panel.open();
        QApplication::processEvents();
        const double opened = heapMiB();
        for (const std::string& query : typedQueries()) {
            panel.selection.searchQuery.set(query);
            view->repaint();
        }
        state.counters["openMiB"] = opened - before;
        state.counters["searchedMiB"] = heapMiB() - before;
        settle(std::move(view));
    }
}
BENCHMARK(memoryOfOpenPanel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
