#pragma once

#include "UI/Onboarding/OnboardingModule.hpp"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace orv {

class LocalizedBundle;
class OVButton;
class OnboardingModuleCard;

// The first step: the four tools as cards in two columns, and the button that goes on with the picked one.
// It keeps no choice of its own: the owner passes the selection in and hears each pick.
class OnboardingModuleChooser : public QWidget {
public:
    OnboardingModuleChooser(const LocalizedBundle& texts, bool configuresStartingModule,
                            std::function<void(OnboardingModule)> select, std::function<void()> onContinue,
                            QWidget* parent = nullptr);

    void showSelection(std::optional<OnboardingModule> selection);

    // In module order.
    const std::vector<OnboardingModuleCard*>& cards() const { return cards_; }
    OVButton* continueButton() const { return continue_; }

private:
    std::vector<OnboardingModuleCard*> cards_;
    OVButton* continue_;
};

}  // namespace orv
