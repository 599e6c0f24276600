#include "UI/Kit/KitApplication.hpp"

#include "UI/Power/LaptopChargeView.hpp"

#include <QAbstractAnimation>
#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace orv {
namespace {

// A charging laptop held at one end of the bolt's breathing, as it looks once shown.
QImage shownFrozen(double boltPhase) {
    LaptopChargeView view(englishTexts(), {ChargeState::charging, 45, "12.3 W"});
    view.resize(520, 272);
    view.freeze(boltPhase);
    view.show();
    QApplication::processEvents();
    for (const QAbstractAnimation* animation : view.findChildren<QAbstractAnimation*>()) {
        EXPECT_EQ(animation->state(), QAbstractAnimation::Stopped) << "at phase " << boltPhase;
    }
    return view.grab().toImage();
}

TEST(LaptopChargeViewTest, AFrozenBoltKeepsItsPhaseOnceShown) {
    ensureKitApplication();
    EXPECT_TRUE(shownFrozen(0.0) != shownFrozen(1.0)) << "the dim and the full bolt are drawn alike";
}

}  // namespace
}  // namespace orv
