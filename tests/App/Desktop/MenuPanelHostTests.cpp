#include "App/Desktop/DesktopApplication.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Qt/QtMainQueue.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/Kit/KitApplication.hpp"
#include "UI/MenuPanel/MenuPanelView.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace orv {
namespace {

// Every test here runs on a 1280×720 screen, the smallest the panel is made for.
bool startOnASmallScreen() {
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + ORV_SMALL_SCREEN_CONFIG);
    }
    ensureKitApplication();
    return true;
}

// The program over the simulated desktop, as the status item opens its panel.
struct ProgramWithPanel {
    ProgramWithPanel() { program.launch(); }
    ~ProgramWithPanel() { program.terminate(); }

    MenuPanelView* open() {
        program.surfaces().showPopover();
        const MenuPanelPopover* popover = program.surfaces().popover();
        return popover ? dynamic_cast<MenuPanelView*>(popover->panel()) : nullptr;
    }

    bool applicationReady = startOnASmallScreen();
    QtMainQueue mainQueue;
    InMemoryUserDefaults defaults;
    bool configured = (defaults.set("hasOnboarded", PropertyListValue(true)), true);
    DesktopApplication program{mainQueue, defaults, DesktopApplication::UserFiles::leftAlone};
};

TEST(MenuPanelHost, ThePopoverHoldsThePanelAndItsRowsReachTheWindows) {
    ProgramWithPanel running;
    MenuPanelView* panel = running.open();
    ASSERT_NE(panel, nullptr);
    QWidget& popover = *running.program.surfaces().popover();
    EXPECT_TRUE(popover.isVisible());
    EXPECT_EQ(popover.width(), panel->width());

    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_FALSE(popover.isVisible());

    ASSERT_EQ(running.open(), panel);
    QTest::mouseClick(panel->commandRow(MenuPanelCommand::openSettings), Qt::LeftButton);
    EXPECT_FALSE(popover.isVisible());
    ASSERT_NE(running.program.surfaces().settingsWindow(), nullptr);
    EXPECT_TRUE(running.program.surfaces().settingsWindow()->isVisible());
}

// The simulated desktop's four displays make the panel taller than the screen: the popover stays whole on it,
// off the status item it opened from, and the panel scrolls within it down to its last row.
TEST(MenuPanelHost, OnASmallScreenThePopoverFitsAndThePanelScrolls) {
    ProgramWithPanel running;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1280, 720));
    MenuPanelView* panel = running.open();
    ASSERT_NE(panel, nullptr);
    // The displays read on opening grow the panel after it is shown.
    QApplication::processEvents();
    MenuPanelPopover& popover = *running.program.surfaces().popover();
    ASSERT_GT(panel->height(), screen.height());
    EXPECT_TRUE(screen.contains(popover.geometry())) << popover.y() << "+" << popover.height();
    EXPECT_EQ(popover.width(), panel->width());
    EXPECT_TRUE(popover.scrolls());

    MPRow& quit = *panel->commandRow(MenuPanelCommand::quit);
    popover.scrollTo(quit);
    EXPECT_TRUE(popover.rect().contains(QRect(quit.mapTo(&popover, QPoint(0, 0)), quit.size())));
}

// The panel opened after the interface language changed speaks the new one in every title it shows.
TEST(MenuPanelHost, ThePanelFollowsTheInterfaceLanguage) {
    ProgramWithPanel running;
    ASSERT_NE(running.open(), nullptr);
    running.program.surfaces().closePopover();

    SettingsStore::shared().setUiLanguageRaw("ru");
    QApplication::processEvents();
    MenuPanelView* panel = running.open();
    ASSERT_NE(panel, nullptr);
    const LocalizedBundle& texts = running.program.texts();
    EXPECT_EQ(panel->commandRow(MenuPanelCommand::openSettings)->title().toStdString(), "Настройки...");
    EXPECT_EQ(panel->automaticCorrectionRow()->title().toStdString(), texts.localizedString("Automatic correction"));
    EXPECT_NE(texts.localizedString("Automatic correction"), "Automatic correction");
    std::vector<std::string> headers;
    for (const QWidget* widget : panel->findChildren<QWidget*>()) {
        if (const auto* header = dynamic_cast<const MPSectionHeader*>(widget)) {
            headers.push_back(header->text().toStdString());
        }
    }
    EXPECT_NE(std::ranges::find(headers, "ДИСПЛЕИ"), headers.end()) << headers.front();
}

}  // namespace
}  // namespace orv
