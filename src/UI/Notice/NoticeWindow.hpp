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

    void present(const MicroFeedbackPayload& payload, const NoticeRect& start) override;
    void slideIn(const NoticeRect& target) override;
    void fadeOut(const NoticeRect& target, std::function<void()> finished) override;
    void orderOut() override;
    NoticeRect frame() const override;

private:
    // Runs one opacity-and-frame animation, stopping the one before it.
    QAbstractAnimation* animate(double opacity, const NoticeRect& target, int durationMs, QEasingCurve curve);
    void stopAnimation();

    const LocalizedBundle& texts_;
    MicroFeedbackToast* toast_ = nullptr;
    QPointer<QAbstractAnimation> animation_;
};

}  // namespace orv
