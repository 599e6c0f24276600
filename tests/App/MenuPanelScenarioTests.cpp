#include "App/ControllerDesk.hpp"
#include "App/ControllerStatusMenu.hpp"
#include "App/DisplayServices.hpp"
#include "DockMirror/DockMirrorUnavailable.hpp"
#include "App/Simulated/SimulatedDisplayPlatform.hpp"
#include "Power/PowerSupplyTree.hpp"
#include "UI/Kit/KitApplication.hpp"
#include "UI/MenuPanel/MenuPanelView.hpp"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace orv {
namespace {

// The panel over the whole controller on the simulated desktop, with a MacBook's panel and one monitor, and a
// charging battery. The host's actions are written down, in order with the fixes they follow.
struct PanelDesk : ControllerDesk {
    std::vector<std::string> hostCalls;
    std::string fieldWhenDismissed;
    SimulatedDisplayPlatform displayPlatform{desktop.displays};
    std::unique_ptr<DisplayServices> displays;
    PowerSupplyTree power{std::filesystem::path(ORV_POWER_FIXTURES) / "charging"};
    std::unique_ptr<ControllerStatusMenuCommands> controls;
    std::unique_ptr<MenuPanelView> panel;

    explicit PanelDesk(int screens = 2, std::string_view dockMirrorUnavailable = {},
                       const std::string& interfaceLanguage = "") {
        ensureKitApplication();
        defaults.set("uiLanguage", interfaceLanguage);
        desktop.displays.addUsualDesk();
        for (DisplayId id = 4; id > static_cast<DisplayId>(screens); --id) {
            desktop.displays.unplug(id);
        }
        grantPermissions();
        launch();
        displays =
            std::make_unique<DisplayServices>(displayPlatform.platform(), settings, notifications, time.mainQueue());
        controls = std::make_unique<ControllerStatusMenuCommands>(*controller, ApplicationMenuCommands{});
        const auto record = [this](std::string name) { return [this, name] { hostCalls.push_back(name); }; };
        panel = std::make_unique<MenuPanelView>(MenuPanelView::Parts{
            .actions = {record("openSettings"), record("openPermissions"), record("openAbout"), record("openHotkeys"),
                        record("relaunch"), record("quit"),
                        [this] {
                            hostCalls.push_back("dismiss");
                            fieldWhenDismissed = fieldText();
                        }},
            .controls = *controls,
            .settings = settings,
            .displays = displays->makeBrightnessController(texts, time.clock(), {"MacBook Pro", "Mac15,3"}),
            .power = std::make_unique<PowerMonitor>(time.mainQueue(), power),
            .texts = texts,
            .dockMirrorUnavailable = dockMirrorUnavailable,
        });
        panel->show();
        settle();
    }

    // The store's changes reach the panel on the next turn of the event loop.
    void settle() {
        time.settle();
        QApplication::processEvents();
    }

    void choose(MPPickerRow& row, const QString& label) {
        row.openMenu();
        for (QAction* item : row.menu()->actions()) {
            if (item->text() == label) {
                item->trigger();
            }
        }
        row.menu()->close();
        settle();
    }
};

TEST(MenuPanelScenario, TypingOffAndOnFromThePanel) {
    PanelDesk desk;
    MPToggleRow& typing = *desk.panel->typingRow();
    EXPECT_EQ(typing.title(), "Typing On");
    ASSERT_TRUE(desk.tapInstalled());

    QTest::mouseClick(typing.toggle(), Qt::LeftButton);
    desk.settle();
    EXPECT_FALSE(desk.settings.isEnabled());
    EXPECT_FALSE(desk.tapInstalled());
    EXPECT_EQ(typing.title(), "Typing Off");
    // The manual fixes need typing on.
    EXPECT_FALSE(desk.panel->commandRow(MenuPanelCommand::fixLastWord)->isRowEnabled());
    EXPECT_TRUE(desk.hostCalls.empty());

    QTest::mouseClick(typing.toggle(), Qt::LeftButton);
    desk.settle();
    EXPECT_TRUE(desk.settings.isEnabled());
    EXPECT_TRUE(desk.tapInstalled());
    EXPECT_EQ(typing.title(), "Typing On");
}

TEST(MenuPanelScenario, SensitivityIsStoredAndWaitsWhileAutomaticCorrectionIsOff) {
    PanelDesk desk;
    desk.choose(*desk.panel->sensitivityRow(), "Aggressive");
    EXPECT_EQ(desk.settings.autoModeRaw(), "aggressive");
    EXPECT_EQ(desk.settings.lastAutoCorrectionModeRaw(), "aggressive");

    QTest::mouseClick(desk.panel->automaticCorrectionRow()->toggle(), Qt::LeftButton);
    desk.settle();
    EXPECT_EQ(desk.settings.autoModeRaw(), "off");
    EXPECT_FALSE(desk.panel->sensitivityRow()->isRowEnabled());
    EXPECT_EQ(desk.panel->sensitivityRow()->selectedLabel(), "Aggressive");
    // A disabled picker opens no menu.
    desk.panel->sensitivityRow()->openMenu();
    ASSERT_NE(desk.panel->sensitivityRow()->menu(), nullptr);
    EXPECT_FALSE(desk.panel->sensitivityRow()->menu()->isVisible());
}

// The fix starts from the row, the popover closes, and the fix runs after: the user's field is still as typed
// when the popover goes.
TEST(MenuPanelScenario, FixLastWordRunsOnceThePopoverCloses) {
    PanelDesk desk;
    desk.settings.setAutoMode(AutoMode::off);
    desk.type("ghbdtn ");
    ASSERT_EQ(desk.fieldText(), "ghbdtn ");

    QTest::mouseClick(desk.panel->commandRow(MenuPanelCommand::fixLastWord), Qt::LeftButton);
    EXPECT_EQ(desk.hostCalls, std::vector<std::string>{"dismiss"});
    EXPECT_EQ(desk.fieldWhenDismissed, "ghbdtn ");
    desk.time.advance(2);
    EXPECT_EQ(desk.fieldText(), "привет ");
    QApplication::processEvents();
    EXPECT_TRUE(desk.panel->commandRow(MenuPanelCommand::undoLastCorrection)->isRowEnabled());
}

TEST(MenuPanelScenario, DockRowsStoreTheirSettings) {
    PanelDesk desk;
    MPPickerRow& target = *desk.panel->dockTargetRow();
    EXPECT_EQ(desk.panel->dockBehaviorRow()->selectedLabel(), "Reserve space");
    EXPECT_EQ(target.selectedLabel(), "Automatic");

    QTest::mouseClick(desk.panel->dockMirrorRow()->toggle(), Qt::LeftButton);
    desk.settle();
    EXPECT_TRUE(desk.settings.dockMirrorEnabled());

    desk.choose(*desk.panel->dockBehaviorRow(), "Keep on top");
    EXPECT_EQ(desk.settings.dockMirrorBehaviorRaw(), "onTop");

    // The card and the Dock choice name the monitor alike.
    ASSERT_EQ(desk.panel->displayCards().size(), 2U);
    desk.choose(target, "External display · Studio 27");
    EXPECT_EQ(desk.settings.dockMirrorTargetDisplayRaw(), "2");
    EXPECT_EQ(target.selectedLabel(), "External display · Studio 27");
    desk.choose(target, "Automatic");
    EXPECT_EQ(desk.settings.dockMirrorTargetDisplayRaw(), "");
    EXPECT_TRUE(desk.hostCalls.empty());
}

// Where there is no Dock to mirror the section says so, as the status menu does, and offers no switch that
// would store a setting nothing follows.
TEST(MenuPanelScenario, WithoutADockToMirrorTheDockSectionSaysSo) {
    PanelDesk desk(2, kDockMirrorUnavailableMenuLine);
    EXPECT_EQ(desk.panel->dockMirrorRow(), nullptr);
    EXPECT_EQ(desk.panel->dockBehaviorRow(), nullptr);
    EXPECT_EQ(desk.panel->dockTargetRow(), nullptr);
    // The kit's rows carry no meta-object of their own.
    const QList<QWidget*> widgets = desk.panel->findChildren<QWidget*>();
    const auto said = std::ranges::find_if(widgets, [](const QWidget* widget) {
        const auto* row = dynamic_cast<const MPRow*>(widget);
        return row != nullptr && row->title() == "Dock mirror: not available on the X session";
    });
    ASSERT_NE(said, widgets.end());
    EXPECT_FALSE((*said)->isHidden());

    desk.settings.setDockMirrorEnabled(true);
    desk.settle();
    EXPECT_TRUE(desk.hostCalls.empty());
}

// In Russian every section of the panel is headed in Russian, the Dock's too, with or without a Dock to mirror.
TEST(MenuPanelScenario, EverySectionIsHeadedInTheInterfaceLanguage) {
    for (const std::string_view unavailable : {std::string_view(), kDockMirrorUnavailableMenuLine}) {
        PanelDesk desk(2, unavailable, "ru");
        int headers = 0;
        // The kit's headers carry no meta-object of their own.
        for (const QLabel* label : desk.panel->findChildren<QLabel*>()) {
            if (dynamic_cast<const MPSectionHeader*>(label) != nullptr) {
                ++headers;
                const QString title = label->text();
                EXPECT_FALSE(std::ranges::any_of(title, [](QChar c) { return c.isLetter() && c.unicode() < 0x80; }))
                    << title.toStdString();
            }
        }
        EXPECT_EQ(headers, 4);
    }
}

TEST(MenuPanelScenario, CardsShowTheirDisplaysAndTheBatteryOnTheBuiltInPanel) {
    PanelDesk desk;
    const std::vector<MPDisplayCard*>& cards = desk.panel->displayCards();
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_TRUE(desk.panel->noDisplaysRow()->isHidden());
    EXPECT_FALSE(cards[0]->batteryText().isEmpty());
    EXPECT_TRUE(cards[1]->batteryText().isEmpty());

    // Moving the slider sets the display; the card follows what the display list publishes.
    MPSlider* brightness = cards[1]->brightnessSlider();
    brightness->setSliderDown(true);
    brightness->setSliderPosition(MPDisplayCard::kBrightnessSteps / 4);
    brightness->setSliderDown(false);
    desk.settle();
    EXPECT_EQ(cards[1]->brightnessText(), "25%");

    // A drag across the resolutions asks for one switch, at its end; the label follows the knob meanwhile.
    MPSlider* resolution = cards[0]->resolutionSlider();
    ASSERT_NE(resolution, nullptr);
    ASSERT_GE(resolution->maximum(), 1);
    const int widthBefore = desk.desktop.displays.find(1)->currentMode->width;
    const QString before = cards[0]->resolutionText();
    EXPECT_TRUE(before.startsWith(QString::number(widthBefore) + "×"));
    const int start = resolution->value();
    const int end = start == 0 ? resolution->maximum() : 0;
    resolution->setSliderDown(true);
    resolution->setSliderPosition(end);
    resolution->setSliderPosition(start);
    EXPECT_EQ(cards[0]->resolutionText(), before);
    resolution->setSliderPosition(end);
    const QString chosen = cards[0]->resolutionText();
    EXPECT_NE(chosen, before);
    EXPECT_EQ(desk.desktop.displays.find(1)->currentMode->width, widthBefore);
    resolution->setSliderDown(false);
    desk.settle();
    EXPECT_TRUE(chosen.startsWith(QString::number(desk.desktop.displays.find(1)->currentMode->width) + "×"));
    EXPECT_EQ(cards[0]->resolutionText(), chosen);
}

// An arrow key or a click on the track beside the knob moves it a stop: that resolution is chosen, and the knob,
// its label and the display's mode stay one.
TEST(MenuPanelScenario, KeysAndTrackClicksChooseTheResolutionTheKnobShows) {
    PanelDesk desk;
    MPDisplayCard& card = *desk.panel->displayCards()[0];
    MPSlider* resolution = card.resolutionSlider();
    ASSERT_NE(resolution, nullptr);
    ASSERT_GE(resolution->maximum(), 1);
    const auto currentWidth = [&desk] { return desk.desktop.displays.find(1)->currentMode->width; };
    const auto step = [&](const std::function<void(int)>& move) {
        const int before = resolution->value();
        const int widthBefore = currentWidth();
        move(before < resolution->maximum() ? 1 : -1);
        desk.settle();
        EXPECT_NE(resolution->value(), before);
        EXPECT_NE(currentWidth(), widthBefore);
        EXPECT_TRUE(card.resolutionText().startsWith(QString::number(currentWidth()) + "×"))
            << card.resolutionText().toStdString();
    };
    step([resolution](int direction) { QTest::keyClick(resolution, direction > 0 ? Qt::Key_Right : Qt::Key_Left); });
    step([resolution](int direction) {
        resolution->triggerAction(direction > 0 ? QAbstractSlider::SliderPageStepAdd
                                                : QAbstractSlider::SliderPageStepSub);
    });
    EXPECT_TRUE(desk.hostCalls.empty());

    // The wheel scrolls the panel and switches nothing on its way.
    const int widthBefore = currentWidth();
    const int valueBefore = resolution->value();
    const QPoint towardRoom(0, valueBefore < resolution->maximum() ? 120 : -120);
    QWheelEvent wheel(QPointF(10, 5), resolution->mapToGlobal(QPointF(10, 5)), QPoint(), towardRoom, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(resolution, &wheel);
    desk.settle();
    EXPECT_EQ(resolution->value(), valueBefore);
    EXPECT_EQ(currentWidth(), widthBefore);
}

TEST(MenuPanelScenario, EscapeAndTheBanner) {
    PanelDesk desk(1);
    EXPECT_FALSE(desk.panel->showsPermissionsBanner());
    ASSERT_EQ(desk.panel->displayCards().size(), 1U);
    EXPECT_EQ(desk.panel->dockTargetRow()->selectedLabel(), "Automatic");

    desk.simulated.permissions.setAccessibility(PrivacyAccess::denied);
    desk.controller->refreshPermissions();
    desk.settle();
    EXPECT_TRUE(desk.panel->showsPermissionsBanner());
    QTest::mouseClick(desk.panel->commandRow(MenuPanelCommand::openPermissions), Qt::LeftButton);
    EXPECT_EQ(desk.hostCalls, (std::vector<std::string>{"openPermissions", "dismiss"}));

    desk.hostCalls.clear();
    QTest::keyClick(desk.panel.get(), Qt::Key_Escape);
    EXPECT_EQ(desk.hostCalls, std::vector<std::string>{"dismiss"});
}

}  // namespace
}  // namespace orv
