#include "UI/StatusMenu/DisplayRowView.hpp"

#include "Displays/LevelPercent.hpp"
#include "Power/PowerTexts.hpp"
#include "UI/StatusMenu/MenuKnobSlider.hpp"
#include "UI/StatusMenu/MenuSymbol.hpp"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace orv {
namespace {

enum class Tone { label, secondary, tertiary };

// One line that ends in an ellipsis when it does not fit; text() stays whole.
class TailElidedLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), static_cast<int>(alignment()),
                         fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    }
};

QColor toneColor(const QWidget& widget, Tone tone) {
    QColor color = widget.palette().color(QPalette::WindowText);
    if (tone == Tone::secondary) {
        color.setAlphaF(0.55F);
    } else if (tone == Tone::tertiary) {
        color.setAlphaF(0.3F);
    }
    return color;
}

QLabel* iconLabel(QWidget* parent, std::string_view symbol, Tone tone) {
    auto* label = new QLabel(parent);
    label->setPixmap(menuSymbolIcon(symbol, toneColor(*parent, tone)).pixmap(15, 15));
    return label;
}

QLabel* textLabel(QWidget* parent, const std::string& text, Tone tone, bool small, Qt::Alignment alignment) {
    auto* label = new TailElidedLabel(QString::fromStdString(text), parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toneColor(*parent, tone));
    label->setPalette(palette);
    // The small system size against the menu's own: 11 to 13 points.
    if (QFont font = label->font(); small && font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * 11.0 / 13.0);
        label->setFont(font);
    }
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

MenuKnobSlider* slider(QWidget* parent, int maximum, int value) {
    auto* slider = new MenuKnobSlider(parent);
    slider->setRange(0, maximum);
    slider->setValue(value);
    slider->setAttribute(Qt::WA_MacSmallSize);
    return slider;
}

}  // namespace

DisplayRowView::DisplayRowView(const DisplayRow& row, Services services, QWidget* parent)
    : QWidget(parent), row_(row), services_(std::move(services)), batteryText_(services_.texts) {
    const int height = row_.power ? kHeightWithBattery : kHeight;
    setMinimumSize(kWidth, height);
    resize(kWidth, height);

    nameIcon_ = iconLabel(this, row_.isBuiltIn ? "laptopcomputer" : "display", Tone::label);
    nameLabel_ = textLabel(this, row_.name, Tone::label, false, Qt::AlignLeft);

    const Tone control = row_.controllable ? Tone::secondary : Tone::tertiary;
    brightnessIcon_ = iconLabel(this, "sun.max", control);
    brightnessSlider_ = slider(this, static_cast<int>((row_.headroom + 1) * kBrightnessSteps),
                               static_cast<int>(std::lround(row_.sliderValue * kBrightnessSteps)));
    brightnessSlider_->setEnabled(row_.controllable);
    brightnessLabel_ =
        textLabel(this, row_.brightnessText, row_.controllable ? Tone::label : Tone::tertiary, true, Qt::AlignRight);
    // Continuous: the display follows every value, dragged or keyed.
    connect(brightnessSlider_, &QSlider::valueChanged, this, &DisplayRowView::brightnessMoved);

    const bool choosable = row_.modes.size() >= 2;
    resolutionIcon_ =
        iconLabel(this, "arrow.up.left.and.arrow.down.right", choosable ? Tone::secondary : Tone::tertiary);
    if (choosable) {
        resolutionSlider_ = slider(this, static_cast<int>(row_.modes.size()) - 1, row_.modeIndex);
        resolutionSlider_->setTickPosition(QSlider::TicksBelow);
        resolutionSlider_->setTickInterval(1);
        resolutionSlider_->setPageStep(1);
        connect(resolutionSlider_, &QSlider::valueChanged, this, &DisplayRowView::resolutionMoved);
        connect(resolutionSlider_, &QSlider::sliderReleased, this, &DisplayRowView::resolutionReleased);
    }
    resolutionLabel_ = textLabel(this, row_.resolutionText, choosable ? Tone::label : Tone::secondary, true,
                                 choosable ? Qt::AlignRight : Qt::AlignLeft);

    if (row_.power) {
        batteryIcon_ = new QLabel(this);
        batteryLabel_ = textLabel(this, "", Tone::label, true, Qt::AlignLeft);
        updateBattery(*row_.power);
        batteryTimer_.setInterval(kBatteryRefreshMilliseconds);
        connect(&batteryTimer_, &QTimer::timeout, this, [this] { updateBattery(services_.readPower()); });
        batteryTimer_.start();
    }
    layOut();
}

QString DisplayRowView::brightnessText() const {
    return brightnessLabel_->text();
}

QString DisplayRowView::resolutionText() const {
    return resolutionLabel_->text();
}

QString DisplayRowView::batteryText() const {
    return batteryLabel_ != nullptr ? batteryLabel_->text() : QString();
}

void DisplayRowView::brightnessMoved(int position) {
    const float value = applyBrightnessSlider(
        services_.displays, row_.id, static_cast<float>(position) / kBrightnessSteps, row_.headroom, services_.now());
    const QSignalBlocker quiet(brightnessSlider_);
    brightnessSlider_->setValue(static_cast<int>(std::lround(value * kBrightnessSteps)));
    brightnessLabel_->setText(QString::fromStdString(levelPercentText(value)));
}

void DisplayRowView::resolutionMoved(int position) {
    if (const auto index = resolutionSliderIndex(position, row_.modes.size())) {
        resolutionLabel_->setText(QString::fromStdString(orv::resolutionText(row_.modes[*index], services_.texts)));
        // A click or a key lands without a drag; a drag waits for its release.
        if (!resolutionSlider_->isSliderDown()) {
            resolutionReleased();
        }
    }
}

void DisplayRowView::resolutionReleased() {
    if (const auto index = resolutionSliderIndex(resolutionSlider_->value(), row_.modes.size())) {
        services_.displays.setMode(row_.id, row_.modes[*index]);
    }
}

void DisplayRowView::updateBattery(const PowerSnapshot& snapshot) {
    batteryIcon_->setPixmap(
        menuSymbolIcon(PowerTexts::batterySymbolName(snapshot), toneColor(*this, Tone::secondary)).pixmap(18, 15));
    batteryLabel_->setText(QString::fromStdString(batteryText_.text(snapshot)));
}

void DisplayRowView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void DisplayRowView::layOut() {
    const int extra = width() - kWidth;
    // The rows are drawn from the top: name, brightness, resolution, battery.
    nameIcon_->setGeometry(16, 6, 15, 15);
    nameLabel_->setGeometry(38, 5, 228 + extra, 16);
    brightnessIcon_->setGeometry(16, 26, 15, 15);
    brightnessSlider_->setGeometry(38, 25, 142 + extra, 17);
    brightnessLabel_->setGeometry(188 + extra, 24, 78, 19);
    resolutionIcon_->setGeometry(16, 48, 15, 15);
    if (resolutionSlider_ != nullptr) {
        resolutionSlider_->setGeometry(38, 47, 142 + extra, 17);
        resolutionLabel_->setGeometry(188 + extra, 46, 78, 19);
    } else {
        resolutionLabel_->setGeometry(38, 46, 228 + extra, 19);
    }
    if (batteryLabel_ != nullptr) {
        const QFontMetrics metrics(batteryLabel_->font());
        const int lineHeight = metrics.ascent() + metrics.descent();
        batteryIcon_->setGeometry(15, 70, 18, 15);
        batteryLabel_->setGeometry(38, 70 + (15 - lineHeight) / 2, 228 + extra, lineHeight);
    }
}

}  // namespace orv
