#include "UI/Kit/FrameSettler.hpp"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

namespace orv {
namespace {

// Well before a quick typist's next key, and late enough not to come between the frames of a window being opened.
constexpr auto kSettleAfter = std::chrono::milliseconds(20);
// A frame's rectangles are at least a line of text high: a row of pixels this often crosses every one of them.
constexpr int kRowSpacing = 8;

struct KeptRows {
    int first = 0;
    int last = 0;
};

}  // namespace

FrameSettler::FrameSettler(QWidget& window) : QObject(&window), window_(window) {
    settling_.setSingleShot(true);
    settling_.setInterval(kSettleAfter);
    connect(&settling_, &QTimer::timeout, this, [this] { settle(); });
    window.installEventFilter(this);
}

bool FrameSettler::eventFilter(QObject*, QEvent* event) {
    // Widgets paint their frames at an update request; the opening's first frame, painted as the window is shown,
    // is settled by the next key's.
    if (event->type() == QEvent::UpdateRequest) {
        settling_.start();
    }
    return false;
}

void FrameSettler::settle() {
    QBackingStore* store = window_.backingStore();
    if (!window_.isVisible() || store == nullptr) {
        return;
    }
    // Beginning to paint rows that cross the last frame is what makes Qt wait; it also clears them in a window
    // that can be see-through, so their pixels are put back as they were. Nothing is handed over again. The
    // pixels are reached only while painting: outside, the scaled view of them may lag behind.
    store->beginPaint(QRegion());
    if (store->paintDevice()->devType() != QInternal::Image) {
        store->endPaint();
        return;
    }
    const auto& before = *static_cast<const QImage*>(store->paintDevice());
    const double ratio = before.devicePixelRatio();
    const std::size_t rowBytes = static_cast<std::size_t>(before.bytesPerLine());
    QRegion rows;
    std::vector<KeptRows> kept;
    std::vector<uchar> saved;
    for (int y = 0; y < window_.height(); y += kRowSpacing) {
        rows += QRect(0, y, window_.width(), 1);
        // The device rows under the logical one, with one more on each side for a scale that is not whole.
        const KeptRows device{std::max(0, static_cast<int>(std::floor(y * ratio)) - 1),
                              std::min(before.height() - 1, static_cast<int>(std::ceil((y + 1) * ratio)))};
        kept.push_back(device);
        for (int row = device.first; row <= device.last; ++row) {
            saved.insert(saved.end(), before.constScanLine(row), before.constScanLine(row) + rowBytes);
        }
    }
    store->endPaint();
    store->beginPaint(rows);
    auto& pixels = *static_cast<QImage*>(store->paintDevice());
    const uchar* from = saved.data();
    for (const KeptRows& device : kept) {
        for (int row = device.first; row <= device.last; ++row) {
            std::memcpy(pixels.scanLine(row), from, rowBytes);
            from += rowBytes;
        }
    }
    store->endPaint();
}

}  // namespace orv
