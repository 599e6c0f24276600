#include "UI/Onboarding/OnboardingTypingStep.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Onboarding/OnboardingContent.hpp"
#include "UI/Onboarding/OnboardingFlow.hpp"
#include "UI/Onboarding/OnboardingHeaders.hpp"
#include "UI/Onboarding/OnboardingPermissionRows.hpp"
#include "UI/SettingsWindow/PermissionsPageModel.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <utility>

namespace orv {

OnboardingTypingStep::OnboardingTypingStep(OnboardingFlow& flow, const LocalizedBundle& texts, QWidget* parent)
    : QWidget(parent),
      flow_(flow),
      stuckRow_(new OnboardingPermissionStuckRow(texts, [&flow] { flow.relaunch(); })),
      back_(new OVButton(
          texts, {"Back to tools", "arrow.left", OVButtonStyle::ghost, false, false, [&flow] { flow.backToTools(); }})),
      skip_(new OVButton(
          texts, {"Skip for now", std::nullopt, OVButtonStyle::ghost, false, false, [&flow] { flow.finishTyping(); }})),
      finish_(new OVButton(texts, {"Finish setup", std::nullopt, OVButtonStyle::accent, false, false,
                                   [&flow] { flow.finishTyping(); }})) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(onboardingStepHeading(
        texts, "02 · Typing access", "Set up Typing",
        "Typing needs Accessibility to replace text and Input Monitoring to keep a short in-memory typing buffer for "
        "word boundaries and modifier taps. Other modules start without them."));

    auto* permissions = new QWidget;
    auto* permissionColumn = new QVBoxLayout(permissions);
    permissionColumn->setContentsMargins(0, 0, 0, 0);
    permissionColumn->setSpacing(0);
    // As on the Permissions page: where the simulated desktop stands in for a session, nothing here can ask for a
    // permission, and its window is where they are granted.
    const bool offersActions = offersPermissionActions(texts.vocabulary());
    for (const Permission permission : kAllPermissions) {
        if (!rows_.empty()) {
            permissionColumn->addWidget(new OVHairline(OVColor::line));
        }
        const OnboardingPermissionContent content = permissionContent(permission);
        std::function<void()> grant;
        if (offersActions) {
            grant = [&flow, permission] { flow.grant(permission); };
        }
        auto* row = new OnboardingPermissionRow(texts, std::string(content.symbol), kitText(texts, content.name),
                                                kitText(texts, content.why), std::move(grant));
        permissionColumn->addWidget(row);
        rows_.push_back(row);
    }
    if (texts.vocabulary() == DesktopVocabulary::standIn) {
        const PermissionsNoteContent note = simulatedDesktopGrantsNote();
        permissionColumn->addWidget(new OVHairline(OVColor::line));
        permissionColumn->addWidget(new OnboardingNoteRow(std::string(note.symbol), kitText(texts, note.name),
                                                          kitText(texts, note.explanation)));
    }
    column->addWidget(cardStyle(permissions));
    column->addWidget(stuckRow_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(back_, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    buttons->addWidget(skip_, 0, Qt::AlignVCenter);
    buttons->addWidget(finish_, 0, Qt::AlignVCenter);
    column->addLayout(buttons);
    // The chooser may be the taller step; this one keeps to the top.
    column->addStretch(1);

    OnboardingControls& controls = flow.controls();
    const auto redraw = [this](const auto&) { showPermissions(); };
    subscriptions_.push_back(controls.publishedAccessibilityStatus().subscribe(redraw));
    subscriptions_.push_back(controls.publishedInputMonitoringStatus().subscribe(redraw));
    subscriptions_.push_back(controls.publishedPermissionsNeeded().subscribe(redraw));
    subscriptions_.push_back(flow.tapInstallStuck.subscribe(redraw));
    showPermissions();
}

void OnboardingTypingStep::showPermissions() {
    OnboardingControls& controls = flow_.controls();
    rows_[0]->showStatus(controls.publishedAccessibilityStatus().get());
    rows_[1]->showStatus(controls.publishedInputMonitoringStatus().get());
    stuckRow_->setVisible(flow_.tapInstallStuck.get());
    finish_->setEnabled(!controls.publishedPermissionsNeeded().get());
}

}  // namespace orv
