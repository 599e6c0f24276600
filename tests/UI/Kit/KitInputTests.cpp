#include "KitApplication.hpp"

#include "UI/Kit/HoverFade.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Kit/OVRows.hpp"
#include "UI/Kit/OVSegmented.hpp"
#include "UI/Kit/OVSelect.hpp"
#include "UI/Kit/OVSlider.hpp"
#include "UI/Kit/OVToggle.hpp"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

// A value of a page's model, counting the writes the controls make.
template <class T>
struct Model {
    T value;
    int writes = 0;

    Binding<T> binding() {
        return {[this] { return value; },
                [this](const T& next) {
                    value = next;
                    ++writes;
                }};
    }
};

class KitInputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureKitApplication(); }
};

TEST_F(KitInputTest, ToggleFlipsTheBoundFlagOnClickAndSlidesOnOutsideChanges) {
    Model<bool> model{false};
    OVToggle toggle(model.binding());
    toggle.resize(toggle.sizeHint());
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_TRUE(model.value);
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(28, 9));
    EXPECT_FALSE(model.value);
    EXPECT_EQ(model.writes, 2);

    model.value = true;
    toggle.refresh();
    // The knob slides from where it was rather than jumping to the end.
    EXPECT_LT(toggle.knobPosition(), 1.0);
}

TEST_F(KitInputTest, SegmentedWritesTheClickedOptionOnlyWhenItChanges) {
    Model<int> model{1};
    OVSegmented<int> segmented(englishTexts(), model.binding(), {{1, "Left"}, {2, "Middle"}, {3, "Right"}});
    segmented.resize(segmented.sizeHint());
    QTest::mouseClick(&segmented, Qt::LeftButton, {}, segmented.segmentRect(2).center().toPoint());
    EXPECT_EQ(model.value, 3);
    QTest::mouseClick(&segmented, Qt::LeftButton, {}, segmented.segmentRect(2).center().toPoint());
    EXPECT_EQ(model.writes, 1);
    // The well's inset between segments chooses nothing.
    QTest::mouseClick(&segmented, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(model.writes, 1);
}

TEST_F(KitInputTest, SliderFollowsThePointerInSteps) {
    Model<double> model{0};
    OVSlider slider(englishTexts(), model.binding(), SliderGeometry{0, 100, 5, 120, 14}, "%");
    slider.resize(slider.sizeHint());
    const int middle = slider.height() / 2;
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(60, middle));
    EXPECT_EQ(model.value, 50);
    QMouseEvent within(QEvent::MouseMove, QPointF(61, middle), slider.mapToGlobal(QPointF(61, middle)), Qt::NoButton,
                       Qt::LeftButton, {});
    QApplication::sendEvent(&slider, &within);
    EXPECT_EQ(model.writes, 1);
    QMouseEvent past(QEvent::MouseMove, QPointF(500, middle), slider.mapToGlobal(QPointF(500, middle)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&slider, &past);
    EXPECT_EQ(model.value, 100);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(500, middle));
    EXPECT_EQ(model.writes, 2);
}

TEST_F(KitInputTest, HoverFadeEasesToEachEndAndTurnsBackFromWhereItStands) {
    QWidget widget;
    HoverFade fade(&widget);
    fade.setHovered(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fade.amount() > 0.0; }));
    // Leaving part-way fades back from the current blend instead of jumping to either end.
    const double reached = fade.amount();
    fade.setHovered(false);
    EXPECT_EQ(fade.amount(), reached);
    EXPECT_FALSE(fade.isHovered());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fade.amount() == 0.0; }));
    fade.setHovered(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fade.amount() == 1.0; }));
    EXPECT_TRUE(fade.isHovered());
}

TEST_F(KitInputTest, SelectOpensOnItsTriggerAndClosesOnAChoice) {
    Model<int> model{1};
    OVSelect<int> select(englishTexts(), model.binding(), {{1, "One"}, {2, "Two"}, {3, "Three"}});
    select.resize(select.sizeHint());
    select.show();
    QTest::mouseClick(&select, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(select.isPresented());
    // The trigger closes an open list without touching the selection.
    QTest::mouseClick(&select, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(select.isPresented());
    EXPECT_EQ(model.writes, 0);

    QTest::mouseClick(&select, Qt::LeftButton, {}, QPoint(10, 10));
    const std::vector<QWidget*> rows = select.rows();
    ASSERT_EQ(rows.size(), 3u);
    QTest::mouseClick(rows[1], Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(model.value, 2);
    EXPECT_FALSE(select.isPresented());
    EXPECT_EQ(select.accessibleName(), "Two");
}

TEST_F(KitInputTest, DisabledButtonIgnoresClicks) {
    int calls = 0;
    OVButton enabled(englishTexts(), {.title = "Go", .action = [&] { ++calls; }});
    OVButton disabled(englishTexts(),
                      {.title = "Go", .style = OVButtonStyle::primary, .disabled = true, .action = [&] { ++calls; }});
    for (OVButton* button : {&enabled, &disabled}) {
        button->resize(button->sizeHint());
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(KitInputTest, RowsKeepOneHairlineBetweenEachTwoShownRows) {
    auto* first = new OVSettingsRow(englishTexts(), "First");
    auto* middle = new OVSettingsRow(englishTexts(), "Middle");
    auto* last = new OVSettingsRow(englishTexts(), "Last");
    OVRows rows({first, middle, last});
    EXPECT_EQ(rows.visibleHairlineCount(), 2u);
    middle->hide();
    EXPECT_EQ(rows.visibleHairlineCount(), 1u);
    first->hide();
    EXPECT_EQ(rows.visibleHairlineCount(), 0u);
    middle->show();
    first->show();
    EXPECT_EQ(rows.visibleHairlineCount(), 2u);
}

}  // namespace
}  // namespace orv
