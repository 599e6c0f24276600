#include "UI/Kit/KitApplication.hpp"
#include "UI/MenuPanel/MPDisplayCard.hpp"
#include "UI/MenuPanel/MPPickerRow.hpp"
#include "UI/MenuPanel/MPRows.hpp"
#include "UI/MenuPanel/MenuPanelKit.hpp"

#include <QApplication>
#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace orv {
namespace {

void enter(QWidget& widget) {
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&widget, &event);
}

TEST(MenuPanelKit, HintsAndHeaders) {
    ensureKitApplication();
    for (const std::optional<std::string>& text : {std::optional<std::string>(), std::optional<std::string>("")}) {
        MPHint hint(text);
        EXPECT_TRUE(hint.isHidden());
    }
    MPHint hint(std::string("⌘Q"));
    EXPECT_FALSE(hint.isHidden());
    EXPECT_EQ(MPSectionHeader("Dock copy").text(), "DOCK COPY");
    EXPECT_EQ(MPSectionHeader("Исправление").text(), "ИСПРАВЛЕНИЕ");
}

// A row highlights under the pointer only while it can be tapped, and a disabled one ignores clicks.
TEST(MenuPanelKit, RowsHighlightAndTapOnlyWhileTheyCan) {
    ensureKitApplication();
    int taps = 0;
    MPRow plain("display", "No displays detected.", true, nullptr);
    enter(plain);
    EXPECT_FALSE(plain.isHighlighted());

    MPRow row("clipboard", "Clipboard History", true, [&taps] { ++taps; });
    row.resize(300, MPRowFrame::kHeight);
    enter(row);
    EXPECT_TRUE(row.isHighlighted());
    row.setRowEnabled(false);
    EXPECT_FALSE(row.isHighlighted());
    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_EQ(taps, 0);
    row.setRowEnabled(true);
    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_EQ(taps, 1);

    bool on = false;
    MPToggleRow toggle("dock.rectangle", "Duplicate the Dock",
                       {[&on] { return on; }, [&on](const bool& value) { on = value; }});
    enter(toggle);
    EXPECT_TRUE(toggle.isHighlighted());
    QTest::mouseClick(toggle.toggle(), Qt::LeftButton);
    EXPECT_TRUE(on);
}

// A row tapped closes the popover under the pointer, so no leave ever comes; the next opening must not show
// it highlighted.
TEST(MenuPanelKit, ARowForgetsItsHoverWhenThePanelCloses) {
    ensureKitApplication();
    QWidget panel;
    auto* layout = new QVBoxLayout(&panel);
    auto* row = new MPRow("gearshape", "Settings...", true, [&panel] { panel.hide(); });
    auto* toggle = new MPToggleRow("dock.rectangle", "Duplicate the Dock", {[] { return false; }, [](const bool&) {}});
    layout->addWidget(row);
    layout->addWidget(toggle);
    panel.show();
    enter(*row);
    enter(*toggle);
    QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_FALSE(panel.isVisible());
    panel.show();
    EXPECT_FALSE(row->isHighlighted());
    EXPECT_FALSE(toggle->isHighlighted());
}

TEST(MenuPanelKit, PickerMarksItsChoiceAndStaysShutWhileDisabled) {
    ensureKitApplication();
    std::vector<std::size_t> chosen;
    MPPickerRow picker("macwindow", "Panel behavior", [&chosen](std::size_t index) { chosen.push_back(index); });
    picker.setOptions({"Auto-hide", "Behind windows", "Behind windows"}, 2);
    EXPECT_EQ(picker.selectedLabel(), "Behind windows");
    picker.openMenu();
    ASSERT_NE(picker.menu(), nullptr);
    const QList<QAction*> items = picker.menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_FALSE(items[1]->isChecked());
    EXPECT_TRUE(items[2]->isChecked());
    items[0]->trigger();
    EXPECT_EQ(chosen, std::vector<std::size_t>{0});
    picker.menu()->close();

    picker.setOptions({}, 0);
    EXPECT_EQ(picker.selectedLabel(), "");
    picker.setRowEnabled(false);
    enter(picker);
    EXPECT_FALSE(picker.isHighlighted());
    EXPECT_EQ(picker.focusPolicy(), Qt::NoFocus);
}

TEST(MenuPanelKit, AnUncontrollableDisplayIsFadedAndItsSliderStill) {
    ensureKitApplication();
    DisplayBrightnessController::Display display;
    display.id = 3;
    display.name = "Office 24";
    display.value = 0.996F;
    display.controllable = false;
    display.modes = {{1, 1920, 1080}};
    display.currentModeIndex = -1;
    std::vector<float> brightness;
    MPDisplayCard card(display, std::nullopt, {[&brightness](float value) { brightness.push_back(value); }, nullptr},
                       englishTexts());
    // Without DDC/CI the level is only a guess.
    EXPECT_EQ(card.brightnessText(), "—");
    EXPECT_FALSE(card.brightnessSlider()->isEnabled());
    EXPECT_EQ(card.resolutionSlider(), nullptr);
    EXPECT_EQ(card.resolutionText(), "1920×1080");
    EXPECT_TRUE(card.batteryText().isEmpty());

    // Several modes with the current one unknown: a dash until the user drags; the boost runs the slider to 200%.
    display.controllable = true;
    display.maxBoost = 1;
    display.modes = {{1, 1920, 1080}, {2, 2560, 1440}};
    card.showDisplay(display,
                     PowerSnapshot{.isBatteryPresent = true, .percentage = 100, .state = ChargeState::charged});
    EXPECT_TRUE(card.brightnessSlider()->isEnabled());
    EXPECT_EQ(card.brightnessSlider()->maximum(), 2 * MPDisplayCard::kBrightnessSteps);
    ASSERT_NE(card.resolutionSlider(), nullptr);
    EXPECT_EQ(card.resolutionText(), "—");
    EXPECT_EQ(card.batteryText(), "100% · Fully charged");
    EXPECT_TRUE(brightness.empty());
}

}  // namespace
}  // namespace orv
