#include "UI/Onboarding/OnboardingModuleChooser.hpp"

#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Kit/SymbolIcon.hpp"
#include "UI/Onboarding/OnboardingHeaders.hpp"
#include "UI/Onboarding/OnboardingModuleCard.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace orv {
namespace {

constexpr double kFooterPoints = 11.5;

// The promise beside the continue button, led by a lock.
QWidget* privacyPromise(const LocalizedBundle& texts) {
    auto* promise = new QWidget;
    auto* row = new QHBoxLayout(promise);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* lock = new QLabel;
    lock->setPixmap(QPixmap::fromImage(
        symbolImage("lock.fill", kFooterPoints, qColor(OVColor::ink3), promise->devicePixelRatioF())));
    QLabel* text = kitLabel(kitText(texts, "No cloud account. No analytics. Your content stays on this Mac."),
                            kitFont(kFooterPoints, KitWeight::regular), OVColor::ink3);
    text->setWordWrap(true);
    row->addWidget(lock, 0, Qt::AlignVCenter);
    row->addWidget(text, 1, Qt::AlignVCenter);
    return promise;
}

}  // namespace

OnboardingModuleChooser::OnboardingModuleChooser(const LocalizedBundle& texts, bool configuresStartingModule,
                                                 std::function<void(OnboardingModule)> select,
                                                 std::function<void()> onContinue, QWidget* parent)
    : QWidget(parent),
      continue_(new OVButton(texts, {configuresStartingModule ? "Continue" : "Open settings", "arrow.right",
                                     OVButtonStyle::accent, false, true, std::move(onContinue)})) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);
    column->addWidget(onboardingStepHeading(
        texts, "01 · Choose a tool", configuresStartingModule ? "Choose your starting tool" : "Open a module",
        configuresStartingModule
            ? "Four focused tools, one quiet menu-bar app. Start anywhere; every module stays available in Settings."
            : "Jump to a module's settings. Nothing changes until you change it there."));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    for (const OnboardingModule module : kAllOnboardingModules) {
        auto* card = new OnboardingModuleCard(texts, module, configuresStartingModule);
        QObject::connect(card, &QAbstractButton::clicked, this, [select, module] { select(module); });
        const int index = static_cast<int>(cards_.size());
        grid->addWidget(card, index / 2, index % 2);
        cards_.push_back(card);
    }
    column->addLayout(grid);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(0, 2, 0, 0);
    footer->setSpacing(14);
    footer->addWidget(privacyPromise(texts), 1);
    footer->addSpacing(12);
    footer->addWidget(continue_, 0, Qt::AlignVCenter);
    column->addLayout(footer);
    column->addStretch(1);
}

void OnboardingModuleChooser::showSelection(std::optional<OnboardingModule> selection) {
    for (OnboardingModuleCard* card : cards_) {
        card->setSelected(card->module() == selection);
    }
    continue_->setEnabled(selection.has_value());
}

}  // namespace orv
