#include "StatusMenuFixture.hpp"
#include "UI/Kit/KitApplication.hpp"
#include "UI/StatusMenu/MenuKnobSlider.hpp"
#include "UI/StatusMenu/SimulatedStatusMenuDisplays.hpp"
#include "UI/StatusMenu/StatusMenu.hpp"

#include <QAction>
#include <QTest>

#include <QStyle>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr DisplayID kBuiltIn = 1;
constexpr DisplayID kExternal = 2;

// The menu over a first run's settings, with a recording stand-in for the controller and the application,
// and a MacBook with an external monitor.
struct MenuDesk {
    explicit MenuDesk(DesktopVocabulary vocabulary = DesktopVocabulary::mac) : desk(vocabulary) { make(); }

    StatusMenuDesk desk;
    RecordingStatusMenuCommands commands;
    SimulatedStatusMenuDisplays displays;
    PowerSnapshot power{.isBatteryPresent = true, .percentage = 64, .state = ChargeState::discharging};
    std::unique_ptr<StatusMenuFiller> filler;
    std::unique_ptr<QMenu> menu;

    void make() {
        ensureKitApplication();
        displays.displays = {
            {{kBuiltIn, "Built-in Retina Display", true, false}, true, 0.5F, {{1512, 982, 3024, 1964, 120}}, {}},
            {{kExternal, "Office Monitor", false, false},
             true,
             0.8F,
             {{1920, 1080, 1920, 1080, 60}, {2560, 1440, 2560, 1440, 60}, {3840, 2160, 3840, 2160, 60}},
             StatusMenuDisplayMode{2560, 1440, 2560, 1440, 60}},
        };
        displays.mainDisplay = kBuiltIn;
        menu = std::make_unique<QMenu>();
        filler = std::make_unique<StatusMenuFiller>(StatusMenuFiller::Parts{
            desk.settings, desk.profiles, desk.texts, commands, [this] { return desk.state; }, nullptr,
            StatusMenuFiller::Displays{displays,
                                       [] {
                                           return StatusMenuMachine{"MacBook Air", "Mac14,2", "MacBook Air"};
                                       },
                                       [] { return 0.0; }, [this] { return power; }}});
        refill();
    }

    void refill() { filler->fill(*menu); }

    QAction* action(const QString& text, const QMenu* in = nullptr) const {
        for (QAction* each : (in != nullptr ? in : menu.get())->actions()) {
            // Menus draw "&&" as one ampersand.
            if (QString(each->text()).replace(QStringLiteral("&&"), QStringLiteral("&")) == text) {
                return each;
            }
            if (each->menu() != nullptr) {
                if (QAction* inside = action(text, each->menu())) {
                    return inside;
                }
            }
        }
        return nullptr;
    }
};

TEST(StatusMenu, ChosenItemsReachTheControllerAndTheApplication) {
    const struct {
        const char* text;
        const char* call;
    } cases[] = {
        {"Switch RU ⇄ EN\tLeft Shift", "toggleLanguageNow"},
        {"Typing On", "setEnabled(false)"},
        {"Fix last word\tLeft Shift 2×", "fixLastWord"},
        {"Fix selection", "fixSelection"},
        {"Clipboard History", "toggleClipboardHistory"},
        {"Customize Hotkeys...", "openHotkeys"},
        {"Settings...", "openSettings"},
        {"Welcome to Orvelandis", "openOnboarding"},
        {"Quit & Relaunch", "relaunch"},
        {"Quit Orvelandis", "quit"},
    };
    for (const auto& c : cases) {
        MenuDesk menu;
        menu.desk.settings.setClipboardHistoryEnabled(true);
        menu.refill();
        QAction* action = menu.action(QString::fromUtf8(c.text));
        ASSERT_NE(action, nullptr) << c.text;
        action->trigger();
        EXPECT_EQ(menu.commands.calls, std::vector<std::string>{c.call}) << c.text;
    }
}

TEST(StatusMenu, ItemsShowTheStateOfTheMomentTheMenuOpens) {
    MenuDesk menu;
    EXPECT_FALSE(menu.action("Undo last correction\tLeft Shift 3×")->isEnabled());
    EXPECT_EQ(menu.action("Fix selection")->shortcut(), QKeySequence("Alt+Shift+Space"));
    EXPECT_TRUE(menu.action("Typing On")->isChecked());

    menu.desk.state.hasReversibleCorrection = true;
    menu.desk.settings.setAutoModeRaw("off");
    menu.refill();
    EXPECT_TRUE(menu.action("Undo last correction\tLeft Shift 3×")->isEnabled());
    EXPECT_FALSE(menu.action("Automatic correction")->isChecked());
    EXPECT_FALSE(menu.action("Normal")->isEnabled());

    // A settings item writes its setting without the commands.
    menu.action("Automatic correction")->trigger();
    EXPECT_EQ(menu.desk.settings.autoModeRaw(), "conservative");
    menu.refill();
    menu.action("Aggressive")->trigger();
    EXPECT_EQ(menu.desk.settings.autoModeRaw(), "aggressive");
    EXPECT_TRUE(menu.commands.calls.empty());
}

// What the menu prints beside an item: the text after a tab, or else the key sequence as Qt prints it.
QString shownShortcut(const QAction& action) {
    const qsizetype tab = action.text().indexOf('\t');
    return tab >= 0 ? action.text().mid(tab + 1) : action.shortcut().toString(QKeySequence::NativeText);
}

TEST(StatusMenu, ShortcutsReadAsTheDesktopNamesTheirKeys) {
    const struct {
        const char* title;
        const char* simulated;
        const char* x11;
    } cases[] = {
        {"Clipboard History", "Ctrl+Alt+V", "Super+Alt+V"},
        {"Fix selection", "Alt+Shift+Space", "Alt+Shift+Space"},
        {"Settings...", "Meta+,", "Ctrl+,"},
        {"Quit Orvelandis", "Meta+Q", "Ctrl+Q"},
    };
    MenuDesk simulated;
    MenuDesk x11(DesktopVocabulary::x11);
    for (const auto& c : cases) {
        const QAction* onSimulated = simulated.action(QString::fromUtf8(c.title));
        const QAction* onX11 = x11.action(QString::fromUtf8(c.title) + "\t" + c.x11);
        ASSERT_NE(onSimulated, nullptr) << c.title;
        ASSERT_NE(onX11, nullptr) << c.title;
        EXPECT_EQ(shownShortcut(*onSimulated), c.simulated);
        EXPECT_EQ(shownShortcut(*onX11), c.x11);
    }
}

TEST(StatusMenu, DisplayRowsActOnTheirDisplays) {
    MenuDesk menu;
    const std::vector<DisplayRowView*> rows = menu.filler->displayRows();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]->batteryText(), "64%");
    EXPECT_TRUE(rows[1]->batteryText().isEmpty());
    // One mode: the resolution alone.
    EXPECT_EQ(rows[0]->resolutionSlider(), nullptr);
    EXPECT_EQ(rows[0]->resolutionText(), "1512 × 982  HiDPI");

    MenuKnobSlider* brightness = rows[1]->brightnessSlider();
    brightness->setSliderDown(true);
    brightness->setSliderPosition(brightness->maximum() / 4);
    EXPECT_FLOAT_EQ(*menu.displays.brightness(kExternal), 0.25F);
    EXPECT_EQ(rows[1]->brightnessText(), "25%");
    brightness->setSliderDown(false);
    // A key moves it too.
    QTest::keyClick(brightness, Qt::Key_End);
    EXPECT_FLOAT_EQ(*menu.displays.brightness(kExternal), 1.0F);
    EXPECT_EQ(rows[1]->brightnessText(), "100%");

    // Dragging the resolution moves only its label; letting go applies the mode.
    MenuKnobSlider* resolution = rows[1]->resolutionSlider();
    ASSERT_NE(resolution, nullptr);
    EXPECT_EQ(resolution->value(), 1);
    resolution->setSliderDown(true);
    resolution->setSliderPosition(2);
    EXPECT_EQ(rows[1]->resolutionText(), "3840 × 2160");
    EXPECT_EQ(menu.displays.currentMode(kExternal)->width, 2560);
    resolution->setSliderDown(false);
    EXPECT_EQ(menu.displays.currentMode(kExternal)->width, 3840);
}

// A press counts on the knob or within 6 points of it, wherever the knob now is; elsewhere nothing moves and
// no drag starts.
TEST(StatusMenu, AClickBesideTheKnobIsIgnored) {
    ensureKitApplication();
    struct Case {
        int value;
        int offset;
        bool starts;
    };
    for (const Case& c :
         {Case{0, 0, true}, Case{0, MenuKnobSlider::kKnobMargin, true}, Case{0, 40, false}, Case{50, 0, true},
          Case{50, -MenuKnobSlider::kKnobMargin, true}, Case{50, -60, false}, Case{100, 0, true}}) {
        MenuKnobSlider slider;
        slider.setRange(0, 100);
        slider.setValue(c.value);
        slider.resize(200, 20);
        slider.show();
        QStyleOptionSlider option;
        option.initFrom(&slider);
        option.minimum = slider.minimum();
        option.maximum = slider.maximum();
        option.sliderPosition = slider.sliderPosition();
        option.sliderValue = slider.value();
        option.orientation = Qt::Horizontal;
        const QRect knob = slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
        const int x = c.offset >= 0 ? knob.right() + c.offset : knob.left() + c.offset;
        const QPoint press(c.offset == 0 ? knob.center().x() : x, knob.center().y());
        QTest::mousePress(&slider, Qt::LeftButton, {}, press);
        EXPECT_EQ(slider.isSliderDown(), c.starts) << c.value << " " << c.offset;
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, press);
        if (!c.starts) {
            EXPECT_EQ(slider.value(), c.value) << c.value << " " << c.offset;
        }
    }
}

}  // namespace
}  // namespace orv
