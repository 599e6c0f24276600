#pragma once

#include "UI/Notice/MicroFeedbackCorrectionView.hpp"
#include "Notice/MicroFeedbackPayload.hpp"

#include <QWidget>

class QParallelAnimationGroup;

namespace orv {

class LocalizedBundle;

// The notice's card, 340 by 74 points: the round icon, the title and the detail (for a success that names
// two words, the animated pair). It grows and fades in when first shown, then plays its icon's pulse and
// the pair's reveal once.
class MicroFeedbackToast : public QWidget {
public:
    // `texts` must outlive the card.
    MicroFeedbackToast(MicroFeedbackPayload payload, const LocalizedBundle& texts, QWidget* parent = nullptr);

    const MicroFeedbackPayload& payload() const { return payload_; }
    // Jumps to the end of every animation, as a still picture shows the card.
    void finishAnimations();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildAnimations();
    void paintText(QPainter& painter, double left);

    MicroFeedbackPayload payload_;
    const LocalizedBundle& texts_;
    double appeared_ = 0;
    double pulse_ = 0;
    CorrectionProgress correction_;
    QParallelAnimationGroup* animations_ = nullptr;
};

}  // namespace orv
