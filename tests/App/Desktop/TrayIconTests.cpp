#include "App/Desktop/QtShellSurfaces.hpp"
#include "UI/Kit/KitApplication.hpp"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

// The relative luminance and contrast ratio of the web's accessibility guidelines.
double luminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double contrast(const QColor& first, const QColor& second) {
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

// A tray draws the icon on its own panel, whose colour the program cannot know: the icon has to be read on a
// dark one as on a light one. Of the pixels it covers, enough must stand out from the panel by 3:1, the
// guidelines' least for a graphic.
TEST(TrayIcon, StandsOutOnDarkAndOnLightPanels) {
    ensureKitApplication();
    const QImage icon = QtShellSurfaces::statusItemImage().pixmap(QSize(36, 36)).toImage();
    ASSERT_FALSE(icon.isNull());
    for (const QColor panel : {QColor(0x20, 0x20, 0x20), QColor(0x00, 0x00, 0x00), QColor(0xF0, 0xF0, 0xF0),
                               QColor(0xFF, 0xFF, 0xFF), QColor(0x3C, 0x6E, 0xB4)}) {
        QImage onPanel(icon.size(), QImage::Format_ARGB32);
        onPanel.fill(panel);
        QPainter painter(&onPanel);
        painter.drawImage(0, 0, icon);
        painter.end();
        int covered = 0;
        int standingOut = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                if (icon.pixelColor(x, y).alphaF() < 0.5) {
                    continue;
                }
                ++covered;
                standingOut += contrast(onPanel.pixelColor(x, y), panel) >= 3.0 ? 1 : 0;
            }
        }
        ASSERT_GT(covered, 0);
        EXPECT_GE(standingOut * 3, covered)
            << panel.name().toStdString() << ": " << standingOut << " of " << covered << " pixels stand out";
    }
}

}  // namespace
}  // namespace orv
