#pragma once

#include "Support/Signal.hpp"
#include "UI/Onboarding/OnboardingFlow.hpp"
#include "UI/SettingsWindow/OVScreen.hpp"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QStackedWidget;

namespace orv {

class LocalizedBundle;
class OnboardingModuleChooser;
class OnboardingTypingStep;

// The whole content of the onboarding window: the header over the current step. It owns the flow and hands
// the settings page to open to `onComplete`, once, on a later turn of the event loop, so that the owner
// may drop the window there. Steps slide in and fade. Return goes on from either step
// when its main button is enabled.
class OnboardingView : public QWidget {
public:
    OnboardingView(OnboardingServices services, bool configuresStartingModule, std::function<void(OVScreen)> onComplete,
                   const LocalizedBundle& texts, QWidget* parent = nullptr);
    ~OnboardingView() override;

    OnboardingFlow& flow() { return *flow_; }
    OnboardingModuleChooser* chooser() const { return chooser_; }
    OnboardingTypingStep* typingStep() const { return typingStep_; }
    // The step's page on show.
    QWidget* currentStep() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showStep(OnboardingFlow::Step step);

    std::unique_ptr<OnboardingFlow> flow_;
    QStackedWidget* steps_;
    OnboardingModuleChooser* chooser_;
    OnboardingTypingStep* typingStep_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace orv
