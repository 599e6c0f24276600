#include "UI/Kit/KitApplication.hpp"

#include "Displays/SimDisplayStack.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "UI/Displays/BrightnessDisplayRow.hpp"
#include "UI/Displays/BrightnessPage.hpp"
#include "UI/Displays/BrightnessSlider.hpp"
#include "UI/Kit/OVToggle.hpp"
#include "UI/SettingsWindow/EmptyCard.hpp"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

// The widgets of one kind inside a view, in the order a walk through the view meets them. The kit's widgets
// have no meta-object of their own, so a typed findChildren would match every widget.
template <class T>
std::vector<T*> all(const QWidget& view) {
    std::vector<T*> found;
    for (QWidget* child : view.findChildren<QWidget*>()) {
        if (auto* match = dynamic_cast<T*>(child)) {
            found.push_back(match);
        }
    }
    return found;
}

constexpr DisplayId kPanel = 1;
constexpr DisplayId kStudio = 2;

class BrightnessPageTest : public ::testing::Test {
protected:
    BrightnessPageTest() {
        ensureKitApplication();
        displays.addUsualDesk();
        time.settle();
    }

    std::unique_ptr<BrightnessScreenView> makePage(bool hasGrayscaleMode = true) {
        auto page = std::make_unique<BrightnessScreenView>(
            englishTexts(), stack.makeController(settings, englishTexts(), {"MacBook Pro", "Mac15,3"}), visualModes,
            settings, hasGrayscaleMode);
        page->resize(640, 1400);
        return page;
    }
    // Lets the controller publish and Qt deliver what follows.
    void settle() {
        time.settle();
        QApplication::processEvents();
        time.settle();
    }
    static bool shows(const QWidget& page, const QString& text) {
        for (const QLabel* label : page.findChildren<QLabel*>()) {
            if (label->text() == text && label->isVisibleTo(&page)) {
                return true;
            }
        }
        return false;
    }
    static BrightnessDisplayRow* row(const QWidget& page, DisplayId id) {
        for (BrightnessDisplayRow* row : all<BrightnessDisplayRow>(page)) {
            if (row->displayId() == id) {
                return row;
            }
        }
        return nullptr;
    }

    SimTime time;
    SimDisplays displays;
    NotificationCenter notifications;
    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    SimDisplayStack stack{displays, time, notifications};
    SimGrayscale grayscale{displays};
    std::unique_ptr<DisplayVisualModesController> modes = stack.makeVisualModes(settings, grayscale);
    DisplayVisualModesController& visualModes = *modes;
};

TEST_F(BrightnessPageTest, ShowsDetectingFirstThenOneRowPerDisplay) {
    const auto page = makePage();
    EXPECT_TRUE(shows(*page, "Detecting displays…"));
    EXPECT_TRUE(all<BrightnessDisplayRow>(*page).empty());

    settle();
    EXPECT_FALSE(shows(*page, "Detecting displays…"));
    EXPECT_EQ(all<BrightnessDisplayRow>(*page).size(), 4U);
    EXPECT_TRUE(shows(*page, "ABOVE 100%") || shows(*page, "Above 100%"));
    EXPECT_TRUE(shows(*page, "80%"));
}

TEST_F(BrightnessPageTest, WithoutDisplaysOnlyTheEmptyCardFollowsTheHeader) {
    for (const DisplayId id : {1U, 2U, 3U, 4U}) {
        displays.unplug(id);
    }
    const auto page = makePage();
    settle();
    EXPECT_EQ(all<EmptyCard>(*page).size(), 1U);
    EXPECT_FALSE(shows(*page, "Grayscale"));
    EXPECT_TRUE(all<BrightnessDisplayRow>(*page).empty());
}

TEST_F(BrightnessPageTest, TheBoostSwitchStoresTheSettingAndWidensTheSliders) {
    displays.find(kPanel)->screen.headroom = ScreenHeadroom{2.0F, 1.6F};
    const auto page = makePage();
    page->show();
    settle();
    EXPECT_EQ(all<BrightnessSlider>(*row(*page, kPanel)).front()->upper(), 1.0);

    // The first toggle on the page after the rows' own is the boost switch.
    std::vector<OVToggle*> toggles = all<OVToggle>(*page);
    OVToggle* boost = toggles[toggles.size() - 2];
    QTest::mouseClick(boost, Qt::LeftButton);
    EXPECT_TRUE(settings.edrBoostEnabled());
    settle();
    ASSERT_NE(row(*page, kPanel), nullptr);
    EXPECT_EQ(all<BrightnessSlider>(*row(*page, kPanel)).front()->upper(), 2.0);
    EXPECT_EQ(all<BrightnessSlider>(*row(*page, kStudio)).front()->upper(), 1.0);
}

TEST_F(BrightnessPageTest, DraggingASliderSetsTheDisplayAndKeepsItsRow) {
    const auto page = makePage();
    page->show();
    settle();
    BrightnessDisplayRow* studio = row(*page, kStudio);
    auto* slider = all<BrightnessSlider>(*studio).front();
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(8, slider->height() / 2));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(8, slider->height() / 2));
    EXPECT_EQ(row(*page, kStudio), studio);
    EXPECT_TRUE(shows(*page, "0%"));
    stack.engine.ddc().sync([] { return 0; });
    EXPECT_EQ(displays.find(kStudio)->ddc->luminance, 0);
}

TEST_F(BrightnessPageTest, GrayscaleThatIsUnavailableCannotBeSwitched) {
    displays.grayscale.reset();
    visualModes.reload(false);
    const auto page = makePage();
    page->show();
    settle();
    EXPECT_TRUE(shows(*page, "Grayscale is unavailable on this macOS version."));
    OVToggle* grayscaleToggle = all<OVToggle>(*page).back();
    EXPECT_FALSE(grayscaleToggle->isEnabled());
    QTest::mouseClick(grayscaleToggle, Qt::LeftButton);
    EXPECT_FALSE(settings.grayscaleModeEnabled());
}

TEST_F(BrightnessPageTest, ASystemWithoutAGrayscaleModeShowsNoGrayscaleSwitch) {
    displays.grayscale.reset();
    visualModes.reload(false);
    const auto page = makePage(false);
    page->show();
    settle();
    EXPECT_EQ(all<BrightnessDisplayRow>(*page).size(), 4U);
    EXPECT_FALSE(shows(*page, "Grayscale"));
    EXPECT_FALSE(shows(*page, "Grayscale is unavailable on this macOS version."));
    EXPECT_FALSE(shows(*page, "ALL DISPLAYS") || shows(*page, "All displays"));
}

TEST_F(BrightnessPageTest, TheWarmToneSwitchStartsAtHalf) {
    const auto page = makePage();
    page->show();
    settle();
    OVToggle* warm = all<OVToggle>(*row(*page, kStudio)).front();
    QTest::mouseClick(warm, Qt::LeftButton);
    EXPECT_EQ(visualModes.visualMode(kStudio), (DisplayVisualModeSettings{0.5F, false}));
    EXPECT_TRUE(shows(*row(*page, kStudio), "50%"));
}

}  // namespace
}  // namespace orv
