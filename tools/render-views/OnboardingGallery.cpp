#include "OnboardingGallery.hpp"

#include "UI/Onboarding/OnboardingView.hpp"

#include <optional>

namespace orv {

OnboardingSamples::Controls::Controls(PermissionStatus accessibility, PermissionStatus inputMonitoring)
    : accessibility_(accessibility),
      inputMonitoring_(inputMonitoring),
      permissionsNeeded_(accessibility != PermissionStatus::granted || inputMonitoring != PermissionStatus::granted) {}

OnboardingServices OnboardingSamples::services(PermissionStatus accessibility, PermissionStatus inputMonitoring) {
    Controls& controls = controls_.emplace_back(accessibility, inputMonitoring);
    return {controls,          settings_,         privacy_,
            workspace_,        launcher_,         application_,
            time_.mainQueue(), time_.scheduler(), time_.monotonicClock()};
}

std::vector<GalleryEntry> onboardingGallery(const LocalizedBundle& texts, const LocalizedBundle& standInTexts,
                                            OnboardingSamples& samples) {
    using Status = PermissionStatus;
    // A window on the chooser, a card picked or not.
    const auto chooser = [&texts, &samples](bool firstRun, std::optional<OnboardingModule> pick) {
        return [&texts, &samples, firstRun, pick] {
            auto* view = new OnboardingView(
                samples.services(Status::granted, Status::granted), firstRun, [](OVScreen) {}, texts);
            if (pick) {
                view->flow().select(*pick);
            }
            return static_cast<QWidget*>(view);
        };
    };
    // A new user's window on the typing step; `stuck` lets the tap wait run out.
    const auto typing = [&samples](const LocalizedBundle& stepTexts, Status accessibility, Status inputMonitoring,
                                   bool stuck) {
        return [&stepTexts, &samples, accessibility, inputMonitoring, stuck] {
            OnboardingServices services = samples.services(accessibility, inputMonitoring);
            auto* view = new OnboardingView(
                services, true, [](OVScreen) {}, stepTexts);
            view->flow().select(OnboardingModule::typing);
            view->flow().continueWithSelection();
            if (stuck) {
                services.controls.publishedAccessibilityStatus().set(Status::granted);
                services.controls.publishedInputMonitoringStatus().set(Status::granted);
                samples.time().advance(10);
            }
            return static_cast<QWidget*>(view);
        };
    };
    const QSize size(720, 640);
    return {
        {"onboarding-choose", size, chooser(true, std::nullopt)},
        {"onboarding-choose-typing", size, chooser(true, OnboardingModule::typing)},
        {"onboarding-open-module", size, chooser(false, OnboardingModule::displays)},
        {"onboarding-typing-missing", size, typing(texts, Status::denied, Status::notDetermined, false)},
        {"onboarding-typing-one-granted", size, typing(texts, Status::granted, Status::denied, false)},
        {"onboarding-typing-relaunch", size, typing(texts, Status::denied, Status::denied, true)},
        {"onboarding-typing-stand-in", size, typing(standInTexts, Status::denied, Status::denied, false)},
    };
}

}  // namespace orv
