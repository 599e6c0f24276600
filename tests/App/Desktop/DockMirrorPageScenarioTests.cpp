#include "App/Desktop/DesktopApplication.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Qt/QtMainQueue.hpp"
#include "UI/DockMirror/DockMirrorPage.hpp"
#include "UI/Kit/KitApplication.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVSelect.hpp"
#include "UI/Kit/OVSlider.hpp"
#include "UI/Kit/OVToggle.hpp"
#include "UI/SettingsWindow/EmptyCard.hpp"
#include "UI/SettingsWindow/SettingsWindow.hpp"
#include "UI/Screens/ScreenTesting.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

// The program over the simulated desktop with as many of its displays as asked, its settings window open on the
// Dock page.
struct ProgramOnDockPage {
    explicit ProgramOnDockPage(std::size_t screens) {
        SimDisplays& displays = program.desktop().displays;
        while (displays.all().size() > screens) {
            displays.unplug(displays.all().back().screen.id);
        }
        program.launch();
        program.surfaces().showSettingsWindow("dock");
        settle();
    }
    ~ProgramOnDockPage() { program.terminate(); }

    QWidget& page() {
        const std::vector<DockMirrorScreenView*> pages =
            shown<DockMirrorScreenView>(*program.surfaces().settingsWindow());
        EXPECT_EQ(pages.size(), 1u);
        return *pages.front();
    }
    SettingsStore& settings() { return SettingsStore::shared(); }
    DockMirrorController& mirror() { return program.dockMirror()->controller(); }
    // The name the mirror gives each display, in screen order.
    std::vector<std::string> displayNames() {
        std::vector<std::string> names;
        for (const DockDisplayChoice& choice : mirror().displayChoices()) {
            names.push_back(choice.name);
        }
        return names;
    }

    bool applicationReady = (ensureKitApplication(), true);
    QtMainQueue mainQueue;
    InMemoryUserDefaults defaults;
    bool configured = (defaults.set("hasOnboarded", PropertyListValue(true)), true);
    DesktopApplication program{mainQueue, defaults, DesktopApplication::UserFiles::leftAlone};
};

void choose(SelectControl* select, std::size_t option) {
    ASSERT_NE(select, nullptr);
    QTest::mouseClick(select, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(select->isPresented());
    QTest::mouseClick(select->rows()[option], Qt::LeftButton, {}, QPoint(10, 5));
    settle();
}

// Clicks a slider's track at its lowest or highest end.
void slideTo(OVSlider* slider, bool highest) {
    ASSERT_NE(slider, nullptr);
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(highest ? 108 : 1, slider->height() / 2));
    settle();
}

std::string badgeOf(QWidget& page, const std::string& row) {
    OVBadge* badge = controlOfRow<OVBadge>(page, row);
    return badge ? badge->content().text : "";
}

std::string textOf(QWidget& page, const std::string& row) {
    OVSettingsRow* found = rowLabelled(page, row);
    if (found == nullptr) {
        return "";
    }
    const std::vector<QLabel*> labels = shown<QLabel>(*found);
    return labels.empty() ? "" : labels.back()->text().toStdString();
}

TEST(DockMirrorPage, EveryControlWritesItsSettingAndTheCopiesFollow) {
    ProgramOnDockPage program(3);
    QWidget& page = program.page();
    SettingsStore& settings = program.settings();
    DockMirrorController& mirror = program.mirror();
    const auto toggleRow = [&page](const char* row) {
        return [&page, row] { click(controlOfRow<OVToggle>(page, row)); };
    };
    const auto selectRow = [&page](const char* row, std::size_t option) {
        return [&page, row, option] { choose(controlOfRow<SelectControl>(page, row), option); };
    };
    const auto sliderRow = [&page](const char* row, bool highest) {
        return [&page, row, highest] { slideTo(controlOfRow<OVSlider>(page, row), highest); };
    };
    const struct {
        const char* control;
        std::function<void()> use;
        std::function<bool()> stored;
        std::function<bool()> followed;
    } cases[] = {
        {"mirror switch", toggleRow("Duplicate the Dock to other displays"),
         [&] { return settings.dockMirrorEnabled(); }, [&] { return mirror.isActive(); }},
        {"behaviour", selectRow("Panel behavior", 3), [&] { return settings.dockMirrorBehaviorRaw() == "onTop"; },
         [&] { return mirror.behavior() == DockMirrorBehavior::onTop; }},
        {"display", selectRow("Show Dock copy on", 2), [&] { return settings.dockMirrorTargetDisplayRaw() == "2"; },
         nullptr},
        {"edge", selectRow("Screen edge", 2), [&] { return settings.dockMirrorEdgeRaw() == "left"; },
         [&] { return mirror.options().edgeOverride == DockAxis::left; }},
        {"margin", sliderRow("Distance from edge", true), [&] { return settings.dockMirrorEdgeMargin() == 24; },
         [&] { return mirror.options().edgeMargin == 24; }},
        // The simulated Dock's tiles are 48 points.
        {"size switch", toggleRow("Match the real Dock size"), [&] { return settings.dockMirrorTileSize() == 48; },
         [&] { return mirror.options().tileSize == 48; }},
        {"icon size", sliderRow("Icon size", true), [&] { return settings.dockMirrorTileSize() == 96; },
         [&] { return mirror.options().tileSize == 96; }},
        {"magnification", selectRow("Magnify on hover", 1),
         [&] { return settings.dockMirrorMagnificationRaw() == "on"; },
         [&] { return mirror.options().magnification == true; }},
        {"opacity", sliderRow("Background opacity", false),
         [&] { return settings.dockMirrorBackgroundOpacity() == 0.2; },
         [&] { return mirror.options().backgroundOpacity == 0.2; }},
        {"indicators", toggleRow("Running-app indicators"), [&] { return !settings.dockMirrorShowsIndicators(); },
         [&] { return !mirror.options().showsRunningIndicators; }},
        {"running only", toggleRow("Running apps only"), [&] { return settings.dockMirrorRunningAppsOnly(); },
         [&] { return mirror.options().runningAppsOnly; }},
        {"folders", toggleRow("Show folders and stacks"), [&] { return !settings.dockMirrorShowsFolders(); },
         [&] { return !mirror.options().showsFolders; }},
        {"trash", toggleRow("Show Trash"), [&] { return !settings.dockMirrorShowsTrash(); },
         [&] { return !mirror.options().showsTrash; }},
    };
    EXPECT_EQ(rowLabelled(page, "Icon size"), nullptr) << "the copies take the real Dock's size at first";
    for (const auto& c : cases) {
        EXPECT_FALSE(c.stored()) << c.control;
        c.use();
        EXPECT_TRUE(c.stored()) << c.control;
        if (c.followed) {
            EXPECT_TRUE(c.followed()) << c.control;
        }
    }
}

// The simulated desktop's screens are not this computer's, and larger than its screen: each copy shows where it
// stands on its simulated screen, on this computer's screen, where a person sees it.
TEST(DockMirrorPage, TheCopiesShowOnThisComputersScreen) {
    ProgramOnDockPage program(4);
    program.settings().setDockMirrorEnabled(true);
    settle();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    int copies = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle().startsWith(QStringLiteral("Orvelandis Dock Mirror"))) {
            ++copies;
            EXPECT_TRUE(screen.contains(window->geometry())) << window->windowTitle().toStdString();
        }
    }
    // A visual and an input panel for each of the three screens without the real Dock.
    EXPECT_EQ(copies, 6);
}

TEST(DockMirrorPage, TheStatusSectionFollowsTheScreensAndTheMirrorSwitch) {
    const struct {
        std::size_t screens;
        std::size_t mirrored;
    } cases[] = {{2, 1}, {3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screens);
        ProgramOnDockPage program(c.screens);
        QWidget& page = program.page();
        const std::vector<std::string> names = program.displayNames();
        ASSERT_EQ(names.size(), c.screens);
        EXPECT_TRUE(shown<EmptyCard>(page).empty());
        EXPECT_EQ(badgeOf(page, "Mirror state"), "Off");
        EXPECT_EQ(badgeOf(page, "Displays detected"), std::to_string(c.screens));
        // The real Dock stands on the built-in panel, the first display.
        EXPECT_EQ(textOf(page, "Real Dock is on"), names.front());
        EXPECT_EQ(badgeOf(page, "Mirrored onto"), "Off");

        click(controlOfRow<OVToggle>(page, "Duplicate the Dock to other displays"));
        EXPECT_EQ(badgeOf(page, "Mirror state"), "On");
        std::string mirrored;
        for (std::size_t index = 1; index <= c.mirrored; ++index) {
            mirrored += (index > 1 ? ", " : "") + names[index];
        }
        EXPECT_EQ(badgeOf(page, "Mirrored onto"), "");
        EXPECT_EQ(textOf(page, "Mirrored onto"), mirrored);
    }
}

TEST(DockMirrorPage, WithOneScreenTheStatusSaysSoAndOnlyAutomaticIsOffered) {
    ProgramOnDockPage program(3);
    QWidget& page = program.page();
    ASSERT_NE(rowLabelled(page, "Mirror state"), nullptr);

    SimDisplays& displays = program.program.desktop().displays;
    displays.unplug(3);
    displays.unplug(2);
    settle();

    EXPECT_EQ(rowLabelled(page, "Mirror state"), nullptr);
    EXPECT_EQ(shown<EmptyCard>(page).size(), 1u);
    EXPECT_TRUE(showsText(page, "Only one display connected."));
    SelectControl* displaysSelect = controlOfRow<SelectControl>(page, "Show Dock copy on");
    QTest::mouseClick(displaysSelect, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(displaysSelect->rows().size(), 1u);
}

}  // namespace
}  // namespace orv
