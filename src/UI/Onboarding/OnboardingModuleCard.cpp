#include "UI/Onboarding/OnboardingModuleCard.hpp"

#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace orv {
namespace {

constexpr double kCornerRadius = 7.0;
constexpr int kMinimumCardHeight = 132;
constexpr int kPadding = 14;
constexpr double kSymbolPoints = 15.0;
constexpr int kMarkSide = 11;

std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, double amount) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * amount));
}

KitColor mix(const KitColor& from, const KitColor& to, double amount) {
    return {mixChannel(from.red, to.red, amount), mixChannel(from.green, to.green, amount),
            mixChannel(from.blue, to.blue, amount), from.alpha + (to.alpha - from.alpha) * amount};
}

// A filled check mark when selected, an empty ring otherwise.
class SelectionMark : public QWidget {
public:
    SelectionMark() { setFixedSize(kMarkSide, kMarkSide); }

    void show(bool selected, const KitColor& color) {
        selected_ = selected;
        color_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (selected_) {
            painter.drawImage(QRectF(rect()),
                              symbolImage("checkmark.circle.fill", kMarkSide, qColor(color_), devicePixelRatioF()));
            return;
        }
        painter.setPen(QPen(qColor(color_), 1.2));
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    bool selected_ = false;
    KitColor color_ = OVColor::ink4;
};

}  // namespace

OnboardingModuleCard::OnboardingModuleCard(const LocalizedBundle& texts, OnboardingModule module,
                                           bool configuresStartingModule, QWidget* parent)
    : QAbstractButton(parent),
      texts_(texts),
      module_(module),
      hover_(this),
      number_(new QLabel),
      symbol_(new QLabel),
      mark_(new SelectionMark),
      markLabel_(new QLabel) {
    const OnboardingModuleContent content = moduleContent(module);
    setObjectName(QString::fromUtf8(toString(module).data(), static_cast<int>(toString(module).size())));
    setCheckable(true);
    setAttribute(Qt::WA_Hover);
    setMinimumHeight(kMinimumCardHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    const QString title = kitText(texts, content.title);
    const QString detail = kitText(texts, content.detail);
    setAccessibleName(title + QStringLiteral(". ") + detail);
    setAccessibleDescription(kitText(
        texts, configuresStartingModule ? "Select as your starting tool" : "Select a module to open its settings"));

    number_->setText(QString::fromUtf8(content.number.data(), static_cast<int>(content.number.size())));
    number_->setFont(kitFont(10, KitWeight::semibold, true));
    auto* top = new QHBoxLayout;
    top->addWidget(number_, 0, Qt::AlignVCenter);
    top->addStretch(1);
    top->addWidget(symbol_, 0, Qt::AlignVCenter);

    QLabel* detailLabel = kitLabel(detail, kitFont(11.5, KitWeight::regular), OVColor::ink3);
    detailLabel->setWordWrap(true);

    markLabel_->setFont(kitFont(10, KitWeight::semibold, true));
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(5);
    bottom->addWidget(mark_, 0, Qt::AlignVCenter);
    bottom->addWidget(markLabel_, 0, Qt::AlignVCenter);
    bottom->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(10);
    column->addLayout(top);
    column->addWidget(kitLabel(title, kitFont(15, KitWeight::semibold), OVColor::ink));
    column->addWidget(detailLabel);
    column->addStretch(1);
    column->addLayout(bottom);

    showLook();
}

void OnboardingModuleCard::setSelected(bool selected) {
    if (selected == isSelected()) {
        return;
    }
    setChecked(selected);
    showLook();
}

QString OnboardingModuleCard::markText() const {
    return markLabel_->text();
}

void OnboardingModuleCard::showLook() {
    const OnboardingCardLook shown = look();
    setTextColor(number_, shown.mark);
    setTextColor(markLabel_, shown.mark);
    markLabel_->setText(kitText(texts_, isSelected() ? "Selected" : "Select"));
    static_cast<SelectionMark*>(mark_)->show(isSelected(), shown.mark);
    symbol_->setPixmap(QPixmap::fromImage(
        symbolImage(moduleContent(module_).systemImage, kSymbolPoints, qColor(shown.symbol), devicePixelRatioF())));
    update();
}

void OnboardingModuleCard::nextCheckState() {
    // A click picks the card through its owner, which passes the selection back; it never unpicks it.
}

void OnboardingModuleCard::enterEvent(QEnterEvent* event) {
    hover_.setHovered(true);
    QAbstractButton::enterEvent(event);
}

void OnboardingModuleCard::leaveEvent(QEvent* event) {
    hover_.setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void OnboardingModuleCard::paintEvent(QPaintEvent*) {
    OnboardingCardLook shown = look();
    if (!isSelected()) {
        const OnboardingCardLook rest = cardLook(false, false);
        const OnboardingCardLook hover = cardLook(false, true);
        shown.fill = mix(rest.fill, hover.fill, hover_.amount());
        shown.border = mix(rest.border, hover.border, hover_.amount());
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double inset = shown.borderWidth / 2.0;
    const QPainterPath shape =
        continuousRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kCornerRadius);
    painter.fillPath(shape, qColor(shown.fill));
    painter.strokePath(shape, QPen(qColor(shown.border), shown.borderWidth));
}

}  // namespace orv
