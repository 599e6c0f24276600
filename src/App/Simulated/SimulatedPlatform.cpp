#include "App/Simulated/SimulatedPlatform.hpp"

#include "Notice/NoticeGate.hpp"

#include <utility>

namespace orv {

namespace {

// The simulated main screen's visible area.
constexpr Rect kVisibleFrame{0, 0, 1440, 875};

}  // namespace

void SimulatedNoticePanel::present(const MicroFeedbackPayload& payload, const Rect& start) {
    shown_.push_back(payload);
    frame_ = start;
}

void SimulatedNoticePanel::fadeOut(const Rect& target, std::function<void()> finished) {
    frame_ = target;
    finished();
}

SimulatedPlatform::SimulatedPlatform(SimDesktop& desktop, SimulatedTime time, NotificationCenter& notifications)
    : desktop_(desktop),
      time_(std::move(time)),
      notifications_(notifications),
      eventTap_(desktop.eventTap, permissions),
      inputSources_(desktop.keyboard, time_.mainQueue),
      activations_(desktop.applications, time_.mainQueue),
      frontmost_(desktop.applications),
      secureInput_(desktop.applications),
      accessibility_(desktop, permissions, time_.scheduler),
      keyEvents_(desktop, time_.scheduler),
      pasteboard_(desktop.pasteboard),
      hotkeys_(desktop.hotkeys),
      pointerSettings_(desktop.pointer),
      alert_(desktop),
      pasteTargets_(desktop.applications) {}

MenuBarController::Platform SimulatedPlatform::platform() {
    return {
        .eventTap = eventTap_,
        .inputSources = inputSources_,
        .activations = activations_,
        .frontmostApplication = frontmost_,
        .secureEventInput = secureInput_,
        .accessibility = accessibility_,
        .keyEvents = keyEvents_,
        .pasteboard = pasteboard_,
        .privacy = permissions,
        .hotkeyRegistrar = hotkeys_,
        .pointerSettings = pointerSettings_,
        .alert = alert_,
        .notifications = notifications_,
        .mainQueue = time_.mainQueue,
        .scheduler = time_.scheduler,
        .clock = time_.clock,
        .monotonicClock = time_.monotonicClock,
        .blockingWait = time_.blockingWait,
        .pasteTargets = pasteTargets_,
        .activateApplication =
            [&applications = desktop_.applications](const RunningApplication& target) {
                return activateSimApplication(applications, target);
            },
        .clipboardImages = clipboardImages_,
    };
}

std::unique_ptr<MicroFeedbackPresenter> SimulatedPlatform::makeNoticePresenter(const SettingsStore& settings) {
    return std::make_unique<MicroFeedbackPresenter>(MicroFeedbackPresenter::Environment{
        .mainQueue = time_.mainQueue,
        .settings = [&settings] { return noticeSettings(settings); },
        .visibleFrame = [] { return std::optional<Rect>(kVisibleFrame); },
        .makePanel = [this] { return std::make_unique<SimulatedNoticePanel>(shownNotices); },
    });
}

}  // namespace orv
