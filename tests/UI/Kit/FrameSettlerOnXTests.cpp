#include "KitApplication.hpp"
#include "Platform/X11/XvfbServer.hpp"
#include "UI/Kit/FrameSettler.hpp"

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace orv {
namespace {

// A see-through window drawn all over, as the clipboard panel is: bands of colour, some of them half clear.
class BandedWindow final : public QWidget {
public:
    BandedWindow() {
        setAttribute(Qt::WA_TranslucentBackground);
        resize(90, 70);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int y = 0; y < height(); y += 3) {
            painter.fillRect(0, y, width(), 3, QColor::fromHsv((y * 7) % 360, 200, 230, y % 2 == 0 ? 255 : 120));
        }
    }
};

// What the window's pixels hold, read while painting nothing.
QImage windowPixels(QWidget& window) {
    QBackingStore& store = *window.backingStore();
    store.beginPaint(QRegion());
    QImage pixels = static_cast<QImage*>(store.paintDevice())->copy();
    store.endPaint();
    return pixels;
}

// On the X server the see-through window's pixels carry their clearness, and beginning to paint clears them; at
// a scale that is not whole, the rows cleared are not whole logical rows either.
class FrameSettlerOnX : public testing::TestWithParam<const char*> {};

TEST_P(FrameSettlerOnX, SettlingLeavesTheWindowsPixelsAsTheyWere) {
    ORV_START_XVFB(server);
    // The case runs in a process of its own, whose one Qt application is made here, on this server.
    setenv("DISPLAY", server->displayName().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_SCALE_FACTOR", GetParam(), 1);
    ensureKitApplication();
    BandedWindow window;
    new FrameSettler(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    const QImage painted = windowPixels(window);
    ASSERT_TRUE(painted.hasAlphaChannel());
    // The settling follows each frame by a moment.
    QTest::qWait(100);
    EXPECT_EQ(windowPixels(window), painted);
}

INSTANTIATE_TEST_SUITE_P(Scales, FrameSettlerOnX, testing::Values("1", "1.5", "2"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = std::string("x") + info.param;
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });

}  // namespace
}  // namespace orv
