#include "UI/Onboarding/OnboardingView.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Onboarding/OnboardingContent.hpp"
#include "UI/Onboarding/OnboardingHeaders.hpp"
#include "UI/Onboarding/OnboardingModuleChooser.hpp"
#include "UI/Onboarding/OnboardingTypingStep.hpp"

#include <QKeyEvent>
#include <QPalette>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

namespace orv {
namespace {

constexpr int kWidth = 680;
constexpr int kMinimumHeight = 520;

}  // namespace

OnboardingView::OnboardingView(OnboardingServices services, bool configuresStartingModule,
                               std::function<void(OVScreen)> onComplete, const LocalizedBundle& texts, QWidget* parent)
    : QWidget(parent),
      flow_(std::make_unique<OnboardingFlow>(
          services, configuresStartingModule,
          [onComplete = std::move(onComplete)](OnboardingModule module) { onComplete(settingsScreen(module)); })),
      steps_(new QStackedWidget),
      chooser_(new OnboardingModuleChooser(
          texts, configuresStartingModule, [this](OnboardingModule module) { flow_->select(module); },
          [this] { flow_->continueWithSelection(); })),
      typingStep_(new OnboardingTypingStep(*flow_, texts)) {
    setFixedWidth(kWidth);
    setMinimumHeight(kMinimumHeight);
    setFocusPolicy(Qt::StrongFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qColor(OVColor::paper));
    setPalette(palette);
    setAutoFillBackground(true);

    steps_->addWidget(chooser_);
    steps_->addWidget(typingStep_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    column->addWidget(new OnboardingSuiteHeader(texts));
    column->addSpacing(18);
    column->addWidget(new OVHairline(OVColor::line));
    column->addSpacing(22);
    column->addWidget(steps_);
    column->addStretch(1);

    subscriptions_.push_back(flow_->selectedModule.subscribe(
        [this](const std::optional<OnboardingModule>& selection) { chooser_->showSelection(selection); }));
    subscriptions_.push_back(flow_->step.subscribe([this](OnboardingFlow::Step step) {
        steps_->setCurrentWidget(step == OnboardingFlow::Step::chooseModule ? static_cast<QWidget*>(chooser_)
                                                                            : typingStep_);
    }));
    chooser_->showSelection(flow_->selectedModule.get());
}

// The steps subscribe to the flow, so they go before it does.
OnboardingView::~OnboardingView() {
    subscriptions_.clear();
    delete steps_;
}

QWidget* OnboardingView::currentStep() const {
    return steps_->currentWidget();
}

void OnboardingView::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (flow_->step.get() == OnboardingFlow::Step::chooseModule) {
        flow_->continueWithSelection();
    } else if (!flow_->controls().publishedPermissionsNeeded().get()) {
        flow_->finishTyping();
    }
}

void OnboardingView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    flow_->appeared();
}

void OnboardingView::hideEvent(QHideEvent* event) {
    flow_->disappeared();
    QWidget::hideEvent(event);
}

}  // namespace orv
