#include "UI/Onboarding/OnboardingView.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Onboarding/OnboardingContent.hpp"
#include "UI/Onboarding/OnboardingHeaders.hpp"
#include "UI/Onboarding/OnboardingModuleChooser.hpp"
#include "UI/Onboarding/OnboardingTypingStep.hpp"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPalette>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace orv {
namespace {

constexpr int kWidth = 680;
constexpr int kMinimumHeight = 520;
constexpr int kStepMilliseconds = 280;

// The flow's end, told to the owner on a later turn: the owner closes and drops the window, which must not
// happen inside the handler of one of its own buttons or keys. Nothing is told once the view is gone.
std::function<void(OnboardingModule)> laterOnTheEventLoop(QObject* view, std::function<void(OVScreen)> onComplete) {
    return [view, onComplete = std::move(onComplete)](OnboardingModule module) {
        QTimer::singleShot(0, view, [onComplete, module] { onComplete(settingsScreen(module)); });
    };
}

}  // namespace

OnboardingView::OnboardingView(OnboardingServices services, bool configuresStartingModule,
                               std::function<void(OVScreen)> onComplete, const LocalizedBundle& texts, QWidget* parent)
    : QWidget(parent),
      flow_(std::make_unique<OnboardingFlow>(services, configuresStartingModule,
                                             laterOnTheEventLoop(this, std::move(onComplete)))),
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
    subscriptions_.push_back(flow_->step.subscribe([this](OnboardingFlow::Step step) { showStep(step); }));
    chooser_->showSelection(flow_->selectedModule.get());
}

// The steps subscribe to the flow, so they go before it does.
OnboardingView::~OnboardingView() {
    subscriptions_.clear();
    delete steps_;
}

void OnboardingView::showStep(OnboardingFlow::Step step) {
    const bool choosing = step == OnboardingFlow::Step::chooseModule;
    QWidget* page = choosing ? static_cast<QWidget*>(chooser_) : typingStep_;
    if (steps_->currentWidget() == page) {
        return;
    }
    steps_->setCurrentWidget(page);
    if (kReduceMotion || !isVisible()) {
        return;
    }
    // The chooser comes in from the leading edge and the typing step from the trailing one, fading in.
    auto* fade = new QGraphicsOpacityEffect(page);
    page->setGraphicsEffect(fade);
    auto* transition = new QParallelAnimationGroup(page);
    auto* slide = new QPropertyAnimation(page, "pos", transition);
    slide->setStartValue(QPoint(choosing ? -page->width() : page->width(), 0));
    slide->setEndValue(QPoint(0, 0));
    auto* opacity = new QPropertyAnimation(fade, "opacity", transition);
    opacity->setStartValue(0.0);
    opacity->setEndValue(1.0);
    for (QPropertyAnimation* animation : {slide, opacity}) {
        animation->setDuration(kStepMilliseconds);
        animation->setEasingCurve(QEasingCurve::OutCubic);
    }
    QObject::connect(transition, &QAbstractAnimation::finished, page, [page] { page->setGraphicsEffect(nullptr); });
    transition->start(QAbstractAnimation::DeleteWhenStopped);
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
