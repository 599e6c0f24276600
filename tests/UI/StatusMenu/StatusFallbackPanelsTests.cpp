#include "UI/Kit/KitApplication.hpp"
#include "UI/StatusMenu/StatusFallbackPanels.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

struct PanelsDesk {
    bool statusItemVisible = false;
    std::vector<bool> clicks;
    std::unique_ptr<StatusFallbackPanels> panels;

    PanelsDesk() {
        ensureKitApplication();
        panels = std::make_unique<StatusFallbackPanels>(
            StatusFallbackPanels::Parts{[this] { return statusItemVisible; }, QIcon(),
                                        [this](StatusFallbackPanel&, bool wantsMenu) { clicks.push_back(wantsMenu); }});
    }
};

TEST(StatusFallbackPanels, StandInForAHiddenStatusItemUntilItShows) {
    PanelsDesk desk;
    desk.panels->check();
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(desk.panels->panels().size(), static_cast<std::size_t>(screens.size()));
    EXPECT_TRUE(desk.panels->isRunning());
    const StatusFallbackPanel& panel = *desk.panels->panels().front();
    EXPECT_TRUE(panel.isVisible());
    // A square at the right end of the primary screen's top bar.
    const QRect screen = screens.front()->geometry();
    EXPECT_EQ(panel.geometry(), QRect(screen.right() - 23, screen.top(), 24, 24));

    // The next check keeps the same panel.
    desk.panels->check();
    EXPECT_EQ(desk.panels->panels().front().get(), &panel);

    desk.statusItemVisible = true;
    desk.panels->check();
    EXPECT_TRUE(desk.panels->panels().empty());
    EXPECT_FALSE(desk.panels->isRunning());
}

TEST(StatusFallbackPanels, ClicksRouteLikeTheStatusItemAndCountOncePerPress) {
    PanelsDesk desk;
    desk.panels->check();
    StatusFallbackPanel& panel = *desk.panels->panels().front();
    QTest::mousePress(&panel, Qt::RightButton);
    EXPECT_TRUE(panel.showsMenuBarHighlight());
    // The same press again, a moment later: ignored.
    QTest::mousePress(&panel, Qt::LeftButton);
    EXPECT_EQ(desk.clicks, std::vector<bool>{true});
    desk.panels->clearHighlights();
    EXPECT_FALSE(panel.showsMenuBarHighlight());

    QTest::mouseRelease(&panel, Qt::RightButton);
    QTest::mouseRelease(&panel, Qt::LeftButton);
    QTest::mousePress(&panel, Qt::LeftButton, Qt::ControlModifier);
    QTest::mouseRelease(&panel, Qt::LeftButton, Qt::ControlModifier);
    QTest::mousePress(&panel, Qt::LeftButton);
    QTest::mouseRelease(&panel, Qt::LeftButton);
    EXPECT_EQ(desk.clicks, (std::vector<bool>{true, true, false}));
}

// Without a compositor an X server shows a translucent window's clear pixels as black, and the symbol drawn
// in the text colour with them.
TEST(StatusFallbackPanel, IsOpaqueWithItsSymbolStandingOut) {
    ensureKitApplication();
    QPixmap arrows(36, 36);
    arrows.fill(Qt::transparent);
    QPainter painter(&arrows);
    painter.setPen(QPen(Qt::black, 4));
    painter.drawLine(6, 12, 30, 12);
    painter.drawLine(6, 24, 30, 24);
    painter.end();
    StatusFallbackPanel panel(1, QIcon(arrows),
                              [](StatusFallbackPanel&, Qt::MouseButton, Qt::KeyboardModifiers, double) {});
    panel.resize(24, 24);
    const QImage drawn = panel.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int darkest = 255;
    int lightest = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            ASSERT_EQ(pixel.alpha(), 255) << "at " << x << ", " << y;
            darkest = std::min(darkest, qGray(pixel.rgb()));
            lightest = std::max(lightest, qGray(pixel.rgb()));
        }
    }
    // A light face with the dark symbol on it: neither a black square nor an empty one.
    EXPECT_GT(lightest, 160);
    EXPECT_LT(darkest, 100);
}

}  // namespace
}  // namespace orv
