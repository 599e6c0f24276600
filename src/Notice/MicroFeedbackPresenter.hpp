#pragma once

#include "Notice/NoticeGate.hpp"
#include "Notice/NoticePanel.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace orv {

class DispatchWorkItem;
class MainQueue;

// Shows one notice at a time in the top-right corner: it slides in, stays kNoticeDwellSeconds and fades
// away; a newer notice takes the same panel over at once and gets its own full stay. Main thread only.
class MicroFeedbackPresenter {
public:
    struct Environment {
        MainQueue& mainQueue;
        std::function<NoticeSettings()> settings;
        // The visible area of the main screen (else of the first one), or nothing without a screen.
        std::function<std::optional<Rect>()> visibleFrame;
        // Called once, for the first notice shown; the panel is kept and reused from then on.
        std::function<std::unique_ptr<NoticePanel>()> makePanel;
    };

    explicit MicroFeedbackPresenter(Environment environment);
    ~MicroFeedbackPresenter();
    MicroFeedbackPresenter(const MicroFeedbackPresenter&) = delete;
    MicroFeedbackPresenter& operator=(const MicroFeedbackPresenter&) = delete;

    // Shows the notice when its gate is open; a closed gate fades out whatever is on screen.
    void show(const MicroFeedbackPayload& payload);
    // Fades the notice out and orders the panel out; nothing before the first notice.
    void hide();

private:
    Environment environment_;
    std::unique_ptr<NoticePanel> panel_;
    std::shared_ptr<DispatchWorkItem> hideWorkItem_;
    // Moves on with every show and hide, so that a step scheduled for an earlier one (the entrance, the
    // fade-out's ordering out) leaves a newer notice alone.
    std::uint64_t generation_ = 0;
    std::shared_ptr<char> liveness_ = std::make_shared<char>();
};

}  // namespace orv
