#pragma once

#include "App/MenuBarController.hpp"
#include "App/Simulated/SimulatedPasteTargets.hpp"
#include "Clipboard/DecodedClipboardImages.hpp"
#include "Notice/NoticePanel.hpp"
#include "Platform/Sim/SimAccessibility.hpp"
#include "Platform/Sim/SimApplicationActivations.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimEventTap.hpp"
#include "Platform/Sim/SimFrontmostApplication.hpp"
#include "Platform/Sim/SimHotkeyRegistrar.hpp"
#include "Platform/Sim/SimInputSources.hpp"
#include "Platform/Sim/SimKeyEventPosting.hpp"
#include "Platform/Sim/SimPasteboard.hpp"
#include "Platform/Sim/SimPointerSettings.hpp"
#include "Platform/Sim/SimPrivacyPermissions.hpp"
#include "Platform/Sim/SimSecureEventInput.hpp"
#include "Platform/Sim/SimSystemAlert.hpp"

#include <memory>
#include <vector>

namespace orv {

// The clocks and queues the simulated desktop runs on: the real ones in a program, SimTime's in tests.
struct SimulatedTime {
    MainQueue& mainQueue;
    Scheduler& scheduler;
    const ClockProtocol& clock;
    const MonotonicClock& monotonicClock;
    BlockingWait blockingWait;
};

// A notice window of the simulated desktop: keeps every notice it was asked to show.
class SimulatedNoticePanel final : public NoticePanel {
public:
    explicit SimulatedNoticePanel(std::vector<MicroFeedbackPayload>& shown) : shown_(shown) {}

    void present(const MicroFeedbackPayload& payload, const Rect& start) override;
    void slideIn(const Rect& target) override { frame_ = target; }
    void fadeOut(const Rect& target, std::function<void()> finished) override;
    void orderOut() override {}
    Rect frame() const override { return frame_; }

private:
    std::vector<MicroFeedbackPayload>& shown_;
    Rect frame_;
};

// One adapter of the simulated desktop for each system service the controller uses.
class SimulatedPlatform {
public:
    // The controller posts its notifications on `notifications`, which outlives the platform.
    SimulatedPlatform(SimDesktop& desktop, SimulatedTime time, NotificationCenter& notifications);
    SimulatedPlatform(const SimulatedPlatform&) = delete;
    SimulatedPlatform& operator=(const SimulatedPlatform&) = delete;

    // The clipboard history stays in memory and reads no text from pictures; the program's own composition
    // gives it files and a recognizer.
    MenuBarController::Platform platform();
    // A presenter whose notices land in shownNotices, gated by these settings.
    std::unique_ptr<MicroFeedbackPresenter> makeNoticePresenter(const SettingsStore& settings);

    // The user's answers in the privacy settings; both undecided at first.
    SimPrivacyPermissions permissions;
    std::vector<MicroFeedbackPayload> shownNotices;

    // Every key event the program posted, in order.
    const std::vector<PostedKeyEvent>& postedKeys() const { return keyEvents_.posted(); }
    // The Accessibility requests the program made, with their record.
    SimAccessibility& accessibility() { return accessibility_; }

private:
    SimDesktop& desktop_;
    SimulatedTime time_;
    NotificationCenter& notifications_;
    SimEventTap eventTap_;
    SimInputSources inputSources_;
    SimApplicationActivations activations_;
    SimFrontmostApplication frontmost_;
    SimSecureEventInput secureInput_;
    SimAccessibility accessibility_;
    SimKeyEventPosting keyEvents_;
    SimPasteboard pasteboard_;
    SimHotkeyRegistrar hotkeys_;
    SimPointerSettings pointerSettings_;
    SimSystemAlert alert_;
    SimPasteTargets pasteTargets_;
    DecodedClipboardImages clipboardImages_;
};

}  // namespace orv
