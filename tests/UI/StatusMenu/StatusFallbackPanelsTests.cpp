#include "UI/Kit/KitApplication.hpp"
#include "UI/StatusMenu/StatusFallbackPanels.hpp"

#include <QGuiApplication>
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

}  // namespace
}  // namespace orv
