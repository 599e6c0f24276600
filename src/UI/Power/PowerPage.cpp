#include "UI/Power/PowerPage.hpp"

#include "Power/ChargerAdvice.hpp"
#include "Power/PowerTexts.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Power/LaptopChargeView.hpp"
#include "UI/Power/PowerCards.hpp"
#include "UI/Power/PowerPageRules.hpp"
#include "UI/SettingsWindow/EmptyCard.hpp"

#include <QLocale>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr int kBlockGap = 22;

OVBadge::Content badgeContent(const PowerSnapshot& snapshot) {
    const PowerBadge badge = chargeStatusBadge(snapshot);
    return {badge.text, badge.tone, true, false};
}

LaptopCharge laptopCharge(const PowerSnapshot& snapshot, const LocalizedBundle& texts, const std::string& separator) {
    const std::optional<int> percentage =
        snapshot.percentage ? std::optional(static_cast<int>(*snapshot.percentage)) : std::nullopt;
    return {snapshot.state, percentage,
            snapshot.powerWatts ? PowerTexts::wattsText(snapshot.powerWatts, texts, separator) : std::string()};
}

}  // namespace

BatteryScreenView::BatteryScreenView(const LocalizedBundle& texts, std::unique_ptr<PowerMonitor> monitor,
                                     const MachinePowerNeedsProviding& hardware, QWidget* parent)
    : QWidget(parent),
      texts_(texts),
      monitor_(std::move(monitor)),
      hardware_(hardware),
      decimalSeparator_(QLocale().decimalPoint().toStdString()),
      badge_(new OVBadge(texts, badgeContent(monitor_->snapshot().get()))),
      noBattery_(new EmptyCard("powerplug", "No battery detected",
                               "This Mac runs on AC power only — there is no internal battery to monitor. Open this "
                               "screen on a laptop to see live charging stats.",
                               texts)),
      battery_(new QWidget),
      laptop_(new LaptopChargeView(texts, {})),
      readingsColumn_(new QVBoxLayout) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new OVPageHeader(
        texts, "Power", "Live charge, charging power, and time remaining for this Mac's battery.", badge_));
    page->addWidget(noBattery_);
    page->addWidget(battery_);
    page->addStretch(1);

    auto* column = new QVBoxLayout(battery_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(laptop_);
    column->addSpacing(kBlockGap);
    readingsColumn_->setContentsMargins(0, 0, 0, 0);
    readingsColumn_->setSpacing(0);
    column->addLayout(readingsColumn_);

    subscription_ = monitor_->subscribe([this](const PowerSnapshot& snapshot) { showReading(snapshot); });
    showReading(monitor_->snapshot().get());
}

BatteryScreenView::~BatteryScreenView() = default;

void BatteryScreenView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    monitor_->start();
}

void BatteryScreenView::hideEvent(QHideEvent* event) {
    monitor_->stop();
    QWidget::hideEvent(event);
}

void BatteryScreenView::showReading(const PowerSnapshot& snapshot) {
    badge_->setContent(badgeContent(snapshot));
    if (snapshot.isBatteryPresent) {
        // Before the drawing shows: a first reading appears as it is instead of rolling up from nothing.
        laptop_->setCharge(laptopCharge(snapshot, texts_, decimalSeparator_));
    }
    noBattery_->setVisible(!snapshot.isBatteryPresent);
    battery_->setVisible(snapshot.isBatteryPresent);
    delete readings_;
    readings_ = nullptr;
    if (!snapshot.isBatteryPresent) {
        return;
    }

    readings_ = new QWidget;
    auto* blocks = new QVBoxLayout(readings_);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(0);
    blocks->addWidget(new OVSectionTitle(texts_, "Estimates"));
    blocks->addWidget(estimatesCard(snapshot, texts_, decimalSeparator_));
    blocks->addSpacing(kBlockGap);
    blocks->addWidget(new OVSectionTitle(texts_, "Power source"));
    blocks->addWidget(powerSourceCard(ChargerAdvice::evaluate(snapshot, hardware_), texts_));
    blocks->addSpacing(kBlockGap);
    blocks->addWidget(new OVSectionTitle(texts_, "Details"));
    blocks->addWidget(powerDetailCard(snapshot, texts_, decimalSeparator_));
    readingsColumn_->addWidget(readings_);
}

}  // namespace orv
