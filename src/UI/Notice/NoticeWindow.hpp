#pragma once

#include "Notice/NoticePanel.hpp"
#include "UI/SettingsWindow/EscapeClosablePanel.hpp"

#include <QPointer>

class QAbstractAnimation;

namespace orv {

class LocalizedBundle;
class MicroFeedbackToast;

// The notice's frameless floating panel: it never activates the program, never takes focus and lets every
// click through to the window below.
class NoticeWindow final : public EscapeClosablePanel, public NoticePanel {
public:
    // `texts` must outlive the panel.
    explicit NoticeWindow(const LocalizedBundle& texts);

    void present(const MicroFeedbackPayload& payload, const Rect& start) override;
    void slideIn(const Rect& target) override;
    void fadeOut(const Rect& target, std::function<void()> finished) override;
    void orderOut() override;
    Rect frame() const override;

private:
    // Runs one opacity-and-frame animation, stopping the one before it.
    QAbstractAnimation* animate(double opacity, const Rect& target, int durationMs, QEasingCurve curve);
    void stopAnimation();

    const LocalizedBundle& texts_;
    MicroFeedbackToast* toast_ = nullptr;
    QPointer<QAbstractAnimation> animation_;
};

}  // namespace orv
