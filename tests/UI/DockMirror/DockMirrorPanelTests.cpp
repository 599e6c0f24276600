#include "UI/DockMirror/DockMirrorPanel.hpp"
#include "UI/Kit/KitApplication.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(DockMirrorPanel, ShowingItLeavesTheFocusWhereItWas) {
    ensureKitApplication();
    QLineEdit typing;
    typing.show();
    typing.activateWindow();
    typing.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&typing));

    DockMirrorPanel panel;
    panel.resize(300, 70);
    panel.show();
    panel.raise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTest::mouseClick(&panel, Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_EQ(QApplication::activeWindow(), &typing);
    EXPECT_TRUE(typing.hasFocus());
    EXPECT_TRUE(panel.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(panel.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
}

}  // namespace
}  // namespace orv
