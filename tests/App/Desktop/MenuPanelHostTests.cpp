#include "App/Desktop/DesktopApplication.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Qt/QtMainQueue.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/Kit/KitApplication.hpp"
#include "UI/MenuPanel/MenuPanelView.hpp"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace orv {
namespace {

// The program over the simulated desktop, as the status item opens its panel.
struct ProgramWithPanel {
    ProgramWithPanel() { program.launch(); }
    ~ProgramWithPanel() { program.terminate(); }

    MenuPanelView* open() {
        program.surfaces().showPopover();
        QWidget* popover = program.surfaces().popover();
        return popover ? popover->findChild<MenuPanelView*>() : nullptr;
    }

    bool applicationReady = (ensureKitApplication(), true);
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
    EXPECT_EQ(popover.size(), panel->size());

    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_FALSE(popover.isVisible());

    ASSERT_EQ(running.open(), panel);
    QTest::mouseClick(panel->commandRow(MenuPanelCommand::openSettings), Qt::LeftButton);
    EXPECT_FALSE(popover.isVisible());
    ASSERT_NE(running.program.surfaces().settingsWindow(), nullptr);
    EXPECT_TRUE(running.program.surfaces().settingsWindow()->isVisible());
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
