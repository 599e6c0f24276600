#pragma once

#include "Support/Signal.hpp"

#include <QWidget>

#include <vector>

namespace orv {

class LocalizedBundle;
class OnboardingFlow;
class OnboardingPermissionRow;
class OnboardingPermissionStuckRow;
class OVButton;

// The second step of a new user who picked typing: both permissions with their state and a button each (where the
// simulated desktop stands in for a session, no buttons but a note that its window grants them), the relaunch offer
// while the tap will not come up, and the ways back, past and on.
class OnboardingTypingStep : public QWidget {
public:
    OnboardingTypingStep(OnboardingFlow& flow, const LocalizedBundle& texts, QWidget* parent = nullptr);

    // Accessibility, then Input Monitoring.
    const std::vector<OnboardingPermissionRow*>& rows() const { return rows_; }
    OnboardingPermissionStuckRow* stuckRow() const { return stuckRow_; }
    OVButton* backButton() const { return back_; }
    OVButton* skipButton() const { return skip_; }
    OVButton* finishButton() const { return finish_; }

private:
    void showPermissions();

    OnboardingFlow& flow_;
    std::vector<OnboardingPermissionRow*> rows_;
    OnboardingPermissionStuckRow* stuckRow_;
    OVButton* back_;
    OVButton* skip_;
    OVButton* finish_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace orv
