#include "UI/DockMirror/DockMirrorCopiesDesk.hpp"
#include "DockMirror/DockBarGeometry.hpp"
#include "Platform/WorkspaceNotifications.hpp"
#include "UI/DockMirror/DockMirrorBarView.hpp"
#include "UI/DockMirror/DockMirrorCopies.hpp"
#include "UI/DockMirror/DockMirrorInputView.hpp"
#include "UI/DockMirror/DockMirrorPanel.hpp"
#include "UI/Kit/KitApplication.hpp"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

// Window coordinates (y up from the main screen's bottom) as Qt's (y down from its top), the main screen being
// 1080 high.
QRect qtFrame(double x, double y, double width, double height) {
    return QRectF(x, 1080 - y - height, width, height).toAlignedRect();
}

TEST(DockMirrorCopies, ACopyStandsAtItsEdgeWithItsTilesWhereTheFormulasPutThem) {
    struct Case {
        const char* name;
        DockAxis edge;
        QRect visual;
        QRect input;
    };
    const Case cases[] = {
        {"bottom", DockAxis::bottom, qtFrame(839.5, 8, 241, 98.36), qtFrame(839.5, 8, 241, 70.36)},
        {"left", DockAxis::left, qtFrame(8, 419.5, 214.36, 241), qtFrame(8, 419.5, 70.36, 241)},
        {"right", DockAxis::right, qtFrame(1697.64, 419.5, 214.36, 241), qtFrame(1841.64, 419.5, 70.36, 241)},
    };
    for (const Case& c : cases) {
        CopiesDesk desk(DockMirrorBehavior::onTop, c.edge);
        // The laptop's copy stands where the real Dock does, out of sight.
        ASSERT_EQ(desk.copies.copyCount(), 2U) << c.name;
        EXPECT_FALSE(desk.copies.visualPanel(1).isVisible()) << c.name;
        EXPECT_FALSE(desk.copies.inputPanel(1).isVisible()) << c.name;
        const DockMirrorPanel& visual = desk.copies.visualPanel(0);
        const DockMirrorPanel& input = desk.copies.inputPanel(0);
        EXPECT_TRUE(visual.isVisible()) << c.name;
        EXPECT_TRUE(input.isVisible()) << c.name;
        EXPECT_EQ(visual.geometry(), c.visual) << c.name;
        EXPECT_EQ(input.geometry(), c.input) << c.name;
        EXPECT_EQ(visual.windowTitle(), "Orvelandis Dock Mirror Visual");
        EXPECT_EQ(input.windowTitle(), "Orvelandis Dock Mirror Input");
        EXPECT_TRUE(visual.windowFlags().testFlag(Qt::WindowTransparentForInput)) << c.name;
        EXPECT_FALSE(input.windowFlags().testFlag(Qt::WindowTransparentForInput)) << c.name;
        EXPECT_EQ(visual.windowLevel(), kFloatingWindowLevel) << c.name;

        for (const DockRenderTile& tile : desk.model().tiles()) {
            desk.mouse(0, QEvent::MouseMove, desk.onTile(0, tile.spec.label));
            EXPECT_EQ(desk.model().hoveredTileID(), tile.id()) << c.name << " " << tile.spec.label;
        }
    }
}

TEST(DockMirrorCopies, HoveringATileShowsItsNameOnEveryCopy) {
    CopiesDesk desk(DockMirrorBehavior::onTop, DockAxis::bottom, 3);
    ASSERT_EQ(desk.copies.copyCount(), 3U);
    desk.mouse(0, QEvent::MouseMove, desk.onTile(0, "Mail"));
    EXPECT_EQ(desk.copies.input(0).toolTip(), "Mail");
    for (const std::size_t copy : {0, 2}) {
        const std::optional<QRectF> label = desk.copies.bar(copy).labelFrame();
        ASSERT_TRUE(label.has_value()) << copy;
        EXPECT_LE(label->right(), desk.copies.bar(copy).width()) << copy;
    }

    desk.leave(0);
    for (const std::size_t copy : {0, 2}) {
        EXPECT_FALSE(desk.copies.bar(copy).labelFrame().has_value()) << copy;
    }
    EXPECT_TRUE(desk.copies.input(0).toolTip().isEmpty());
}

TEST(DockMirrorCopies, BehindWindowsAHoveredCopyRisesAboveThemAndSinksAgain) {
    CopiesDesk desk(DockMirrorBehavior::behindWindows);
    const DockMirrorPanel& visual = desk.copies.visualPanel(0);
    const DockMirrorPanel& input = desk.copies.inputPanel(0);
    EXPECT_EQ(visual.windowLevel(), kBelowNormalWindowLevel);
    EXPECT_EQ(input.windowLevel(), kBelowNormalWindowLevel);

    desk.mouse(0, QEvent::MouseMove, desk.onTile(0, "Mail"));
    EXPECT_EQ(visual.windowLevel(), kFloatingWindowLevel);
    EXPECT_EQ(input.windowLevel(), kBelowNormalWindowLevel);
    EXPECT_TRUE(visual.isVisible());
    EXPECT_TRUE(visual.windowFlags().testFlag(Qt::WindowTransparentForInput));

    desk.leave(0);
    EXPECT_EQ(visual.windowLevel(), kBelowNormalWindowLevel);
}

TEST(DockMirrorCopies, AClickOpensTheApplicationAndARightClickItsMenu) {
    CopiesDesk desk(DockMirrorBehavior::onTop);
    ASSERT_EQ(desk.rig.desktop.applications.find("com.apple.Notes"), nullptr);
    desk.click(0, desk.onTile(0, "Notes"));
    const SimApplication* notes = desk.rig.desktop.applications.find("com.apple.Notes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(desk.rig.desktop.applications.frontmost(), notes);

    desk.mouse(0, QEvent::MouseButtonPress, desk.onTile(0, "Mail"), Qt::RightButton, Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> shown;
    for (const QAction* action : menu->actions()) {
        shown.push_back(action->isSeparator() ? "—" : action->isVisible() ? action->text().toStdString() : "");
    }
    std::erase(shown, "");
    EXPECT_EQ(shown, (std::vector<std::string>{"Open", "Show in Finder", "—", "Remove from Dock", "Move to Trash"}));
    // The tile stays magnified under its menu, without its label.
    EXPECT_EQ(desk.model().hoveredTileID(), desk.model().tiles()[desk.indexOf("Mail")].id());
    EXPECT_FALSE(desk.copies.bar(0).labelFrame().has_value());
    menu->close();
}

TEST(DockMirrorCopies, HoldingAltTurnsQuitIntoForceQuit) {
    CopiesDesk desk(DockMirrorBehavior::onTop);
    desk.click(0, desk.onTile(0, "Notes"));
    desk.rig.workspaceNotifications.post(kWorkspaceDidLaunchApplicationNotification);
    desk.rig.time.settle();

    desk.mouse(0, QEvent::MouseButtonPress, desk.onTile(0, "Notes"), Qt::RightButton, Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const auto visibleTitles = [menu] {
        std::vector<std::string> titles;
        for (const QAction* action : menu->actions()) {
            if (action->isVisible() && !action->isSeparator()) {
                titles.push_back(action->text().toStdString());
            }
        }
        return titles;
    };
    EXPECT_EQ(visibleTitles().back(), "Quit");
    QTest::keyPress(menu, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(visibleTitles().back(), "Force Quit");
    EXPECT_EQ(std::ranges::count(visibleTitles(), "Quit"), 0);
    QTest::keyRelease(menu, Qt::Key_Alt);
    EXPECT_EQ(visibleTitles().back(), "Quit");
    menu->close();
}

TEST(DockMirrorCopies, AnAutoHiddenCopyComesOutAtItsStripAndIsParkedOffScreenAfterItLeaves) {
    CopiesDesk desk(DockMirrorBehavior::autoHide);
    const DockMirrorPanel& visual = desk.copies.visualPanel(0);
    const DockMirrorPanel& input = desk.copies.inputPanel(0);
    // Parked: just past the bottom edge, and off the screens altogether.
    EXPECT_FALSE(visual.isVisible());
    EXPECT_FALSE(input.isVisible());
    EXPECT_EQ(visual.geometry(), qtFrame(839.5, -100.36, 241, 98.36));

    desk.movePointer({960, 0});
    EXPECT_TRUE(visual.isVisible());
    EXPECT_TRUE(input.isVisible());
    EXPECT_TRUE(desk.copies.isSliding(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.copies.isSliding(0); }, 2000));
    EXPECT_EQ(visual.geometry(), qtFrame(839.5, 8, 241, 98.36));
    EXPECT_EQ(input.geometry(), qtFrame(839.5, 8, 241, 70.36));

    desk.movePointer({960, 300});
    EXPECT_TRUE(visual.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.copies.isSliding(0); }, 2000));
    EXPECT_FALSE(visual.isVisible());
    EXPECT_FALSE(input.isVisible());
    EXPECT_EQ(visual.geometry(), qtFrame(839.5, -100.36, 241, 98.36));

    // Out again, from where it was parked.
    desk.movePointer({960, 0});
    EXPECT_TRUE(visual.isVisible());
    EXPECT_EQ(visual.geometry(), qtFrame(839.5, -100.36, 241, 98.36));
}

}  // namespace
}  // namespace orv
