#pragma once

#include "UI/Power/LaptopChargeRules.hpp"

#include <QWidget>

#include <optional>
#include <string>

class QPainter;
class QRectF;
class QSequentialAnimationGroup;
class QVariantAnimation;

namespace orv {

class LocalizedBundle;

// What the drawing's screen shows: the charge (a dash and an empty gauge without one), the state and the live
// power already written as text (empty when there is no reading).
struct LaptopCharge {
    ChargeState state = ChargeState::unknown;
    std::optional<int> percentage{};
    std::string wattsText;
};

// An open laptop seen from the front, drawn from shapes alone, whose screen shows the charge, a status line
// and a small gauge; the bolt breathes while charging. It takes the offered width and is 252 points high.
class LaptopChargeView : public QWidget {
public:
    LaptopChargeView(const LocalizedBundle& texts, LaptopCharge charge, QWidget* parent = nullptr);

    void setCharge(LaptopCharge charge);
    // Holds the bolt still at a phase of its breathing (0 dim, 1 full) and the gauge at its final width, also
    // once the view is shown.
    void freeze(double boltPhase);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void paintScreenContent(QPainter& painter, const QRectF& screen) const;
    QString statusLine() const;

    const LocalizedBundle& texts_;
    LaptopCharge charge_;
    double boltPhase_ = 0.0;
    bool frozen_ = false;
    double shownFillPercentage_;
    // The number rolls from the previous value to the new one; progress 1 shows only the new one.
    int previousPercentage_;
    double rollProgress_ = 1.0;
    QSequentialAnimationGroup* pulse_;
    QVariantAnimation* fill_;
    QVariantAnimation* roll_;
};

}  // namespace orv
