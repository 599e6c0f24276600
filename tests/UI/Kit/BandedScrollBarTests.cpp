#include "KitApplication.hpp"
#include "ThreadPoolKeptBusy.hpp"

#include "UI/Kit/BandedScrollBar.hpp"

#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

// A translucent knob with rounded ends over no groove, as the clipboard panel's list has.
constexpr const char* kIndicatorStyle =
    "QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }"
    "QScrollBar::handle:vertical { background: #99947f70; border-radius: 3px; min-height: 24px; margin: 2px; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; background: none; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

// A bar whose knob fills most of its 600 rows: a list a little longer than its view.
template <typename Bar>
std::unique_ptr<QScrollBar> tallKnobBar(int value) {
    auto bar = std::make_unique<Bar>(Qt::Vertical);
    bar->setStyleSheet(QString::fromLatin1(kIndicatorStyle));
    bar->resize(10, 600);
    bar->setRange(0, 100);
    bar->setPageStep(900);
    bar->setValue(value);
    return bar;
}

QImage drawn(QScrollBar& bar, double devicePixelRatio) {
    QImage image(bar.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(QColor(240, 236, 228));
    QPainter painter(&image);
    bar.render(&painter);
    return image;
}

class BandedScrollBarTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureKitApplication(); }
};

// Drawn in bands, the knob is the one the bar draws at once, at whole and fractional scales, wherever it stands.
TEST_F(BandedScrollBarTest, DrawsTheKnobTheStyleDraws) {
    for (const double scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (const int value : {0, 37, 100}) {
            const QImage banded = drawn(*tallKnobBar<BandedScrollBar>(value), scale);
            const QImage whole = drawn(*tallKnobBar<QScrollBar>(value), scale);
            EXPECT_EQ(banded, whole) << "at scale " << scale << ", value " << value;
            EXPECT_NE(banded.pixel(banded.width() / 2, banded.height() / 2), QColor(240, 236, 228).rgba())
                << "no knob drawn at scale " << scale;
        }
    }
}

// A knob this tall, drawn at once, would be blended on Qt's thread pool.
TEST_F(BandedScrollBarTest, DrawsATallKnobWithoutWaitingOnThePool) {
    EXPECT_TRUE(finishesWhileThePoolIsBusy([] {
        for (const double scale : {1.0, 1.5, 2.0}) {
            drawn(*tallKnobBar<BandedScrollBar>(37), scale);
        }
    }));
}

}  // namespace
}  // namespace orv
