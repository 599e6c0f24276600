#include "UI/MenuPanel/MPDisplayCard.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/MenuPanel/DisplayCardText.hpp"
#include "UI/MenuPanel/MPColor.hpp"
#include "UI/MenuPanel/MenuPanelKit.hpp"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace orv {
namespace {

constexpr int kRowSpacing = 10;
constexpr int kValueWidth = 82;
constexpr int kSliderMinimumWidth = 150;
constexpr double kDisabledRowOpacity = 0.55;

QString colored(const KitColor& color) {
    return QStringLiteral("color: %1;").arg(qColor(color).name(QColor::HexArgb));
}

QLabel* symbolLabel(std::string_view name, double points, const KitColor& color) {
    auto* label = new QLabel;
    label->setPixmap(mpSymbol(name, points, color));
    label->setFixedWidth(kMPIconWidth);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* textLabel(double points, KitWeight weight, const KitColor& color) {
    auto* label = new QLabel;
    label->setFont(kitFont(points, weight));
    label->setStyleSheet(colored(color));
    return label;
}

QHBoxLayout* rowLayout(QWidget* row) {
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kRowSpacing);
    return layout;
}

std::string filledName(const LocalizedBundle& texts, std::string_view format, const std::string& name) {
    std::string text = texts.localizedString(format, format);
    if (const auto slot = text.find("%@"); slot != std::string::npos) {
        text.replace(slot, 2, name);
    }
    return text;
}

}  // namespace

MPSlider::MPSlider(const KitColor& tint, QWidget* parent) : QSlider(Qt::Horizontal, parent), tint_(tint) {
    setMinimumWidth(kSliderMinimumWidth);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(18);
}

// The wheel scrolls the panel; a brightness or a resolution changes only when the user takes the knob.
void MPSlider::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

// Where the style would put the knob, so what is drawn is what a press finds.
void MPSlider::paintEvent(QPaintEvent*) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect knob = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        painter.setOpacity(0.6);
    }
    const double middle = height() / 2.0;
    const QRectF track(1, middle - 2, width() - 2, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qColor(kWhiteColor.opacity(0.16)));
    painter.drawRoundedRect(track, 2, 2);
    painter.setBrush(qColor(tint_));
    painter.drawRoundedRect(QRectF(track.left(), track.top(), knob.center().x() - track.left(), track.height()), 2, 2);
    const double diameter = 14;
    painter.setBrush(QColor(Qt::white));
    painter.drawEllipse(QPointF(knob.center().x(), middle), diameter / 2, diameter / 2);
}

MPDisplayCard::MPDisplayCard(const DisplayBrightnessController::Display& display,
                             const std::optional<PowerSnapshot>& battery, Actions actions, const LocalizedBundle& texts,
                             QWidget* parent)
    : QWidget(parent), display_(display), actions_(std::move(actions)), texts_(texts) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(kRowSpacing);

    auto* header = new QWidget;
    QHBoxLayout* headerLine = rowLayout(header);
    headerIcon_ = symbolLabel(display.isBuiltin ? "laptopcomputer" : "display", 13, MPColor::primaryText);
    name_ = textLabel(13, KitWeight::semibold, MPColor::primaryText);
    name_->setText(QString::fromStdString(display.name));
    headerLine->addWidget(headerIcon_);
    headerLine->addWidget(name_);
    headerLine->addStretch(1);
    column->addWidget(header);

    brightness_ = new MPSlider(MPColor::accent);
    brightnessValue_ = textLabel(11.5, KitWeight::medium, MPColor::primaryText);
    brightnessRow_ = controlRow("sun.max", brightness_, brightnessValue_);
    brightness_->setAccessibleName(QString::fromStdString(filledName(texts, "Brightness for %@", display.name)));
    QObject::connect(brightness_, &QSlider::valueChanged, this, [this](int value) {
        if (!updatingSliders_ && actions_.onBrightness) {
            actions_.onBrightness(static_cast<float>(value) / kBrightnessSteps);
        }
    });
    column->addWidget(brightnessRow_);
    showBrightness();
    buildResolutionRow();

    batteryRow_ = new QWidget;
    QHBoxLayout* batteryLine = rowLayout(batteryRow_);
    batterySymbol_ = new QLabel;
    batterySymbol_->setFixedWidth(kMPIconWidth);
    batterySymbol_->setAlignment(Qt::AlignCenter);
    batteryLine_ = textLabel(11.5, KitWeight::regular, MPColor::primaryText);
    batteryLine->addWidget(batterySymbol_);
    batteryLine->addWidget(batteryLine_, 1);
    column->addWidget(batteryRow_);
    showBattery(battery);
}

QWidget* MPDisplayCard::controlRow(std::string_view symbol, QWidget* control, QLabel* value) {
    auto* row = new QWidget;
    QHBoxLayout* line = rowLayout(row);
    QLabel* icon = symbolLabel(symbol, 11, MPColor::mutedIcon);
    icon->setAccessibleName({});
    line->addWidget(icon);
    line->addWidget(control, 1);
    value->setFixedWidth(kValueWidth);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(value);
    return row;
}

void MPDisplayCard::buildResolutionRow() {
    delete resolutionRow_;
    resolutionRow_ = nullptr;
    resolution_ = nullptr;
    resolutionValue_ = nullptr;
    auto* column = static_cast<QVBoxLayout*>(layout());
    if (display_.modes.empty()) {
        return;
    }
    resolutionValue_ = textLabel(11.5, KitWeight::medium, MPColor::primaryText);
    if (display_.modes.size() == 1) {
        resolutionRow_ = new QWidget;
        QHBoxLayout* line = rowLayout(resolutionRow_);
        line->addWidget(symbolLabel("arrow.up.left.and.arrow.down.right", 11, MPColor::mutedIcon));
        resolutionValue_->setFont(kitFont(11.5, KitWeight::regular));
        resolutionValue_->setStyleSheet(colored(MPColor::secondaryText));
        resolutionValue_->setText(QString::fromStdString(DisplayCardText::modeLabel(display_.modes.front())));
        line->addWidget(resolutionValue_);
        line->addStretch(1);
    } else {
        resolution_ = new MPSlider(MPColor::primaryText);
        resolution_->setRange(0, static_cast<int>(display_.modes.size()) - 1);
        resolution_->setPageStep(1);
        resolution_->setAccessibleName(QString::fromStdString(filledName(texts_, "Resolution for %@", display_.name)));
        resolutionRow_ = controlRow("arrow.up.left.and.arrow.down.right", resolution_, resolutionValue_);
        QObject::connect(resolution_, &QSlider::sliderMoved, this, [this](int position) {
            pendingModeIndex_ = position;
            showResolution();
        });
        QObject::connect(resolution_, &QSlider::sliderReleased, this, [this] {
            if (pendingModeIndex_) {
                chooseMode(DisplayCardText::modeIndex(*pendingModeIndex_));
            }
        });
        // An arrow key or a click on the track beside the knob moves it a stop without a drag: that is a
        // choice made at once.
        QObject::connect(resolution_, &QSlider::valueChanged, this, [this](int position) {
            if (!updatingSliders_ && !resolution_->isSliderDown()) {
                chooseMode(position);
            }
        });
        showResolution();
    }
    column->insertWidget(2, resolutionRow_);
}

// The knob then shows the display's mode again, which is the chosen one unless the switch was refused.
void MPDisplayCard::chooseMode(int index) {
    pendingModeIndex_.reset();
    if (actions_.onMode) {
        actions_.onMode(index);
    }
    showResolution();
}

void MPDisplayCard::showDisplay(const DisplayBrightnessController::Display& display,
                                const std::optional<PowerSnapshot>& battery) {
    const bool modesChanged = display.modes != display_.modes;
    display_ = display;
    name_->setText(QString::fromStdString(display.name));
    headerIcon_->setPixmap(mpSymbol(display.isBuiltin ? "laptopcomputer" : "display", 13, MPColor::primaryText));
    showBrightness();
    if (modesChanged) {
        buildResolutionRow();
    } else if (resolution_) {
        showResolution();
    }
    showBattery(battery);
}

void MPDisplayCard::showBrightness() {
    updatingSliders_ = true;
    brightness_->setRange(0, static_cast<int>(std::lround((1.0F + display_.maxBoost) * kBrightnessSteps)));
    if (!brightness_->isSliderDown()) {
        brightness_->setValue(static_cast<int>(std::lround(display_.value * kBrightnessSteps)));
    }
    brightness_->setEnabled(display_.controllable);
    updatingSliders_ = false;
    const QString percent = QString::fromStdString(DisplayCardText::percentText(display_));
    brightnessValue_->setText(percent);
    brightness_->setAccessibleDescription(percent);
    brightnessValue_->setStyleSheet(colored(display_.controllable ? MPColor::primaryText : MPColor::tertiaryText));
    if (display_.controllable) {
        brightnessRow_->setGraphicsEffect(nullptr);
    } else if (!brightnessRow_->graphicsEffect()) {
        auto* faded = new QGraphicsOpacityEffect(brightnessRow_);
        faded->setOpacity(kDisabledRowOpacity);
        brightnessRow_->setGraphicsEffect(faded);
    }
}

void MPDisplayCard::showResolution() {
    const double position = pendingModeIndex_.value_or(display_.currentModeIndex);
    if (!resolution_->isSliderDown() && !pendingModeIndex_) {
        updatingSliders_ = true;
        resolution_->setValue(display_.currentModeIndex);
        updatingSliders_ = false;
    }
    const QString label =
        QString::fromStdString(DisplayCardText::modeLabel(DisplayCardText::modeAt(display_.modes, position)));
    resolutionValue_->setText(label);
    resolution_->setAccessibleDescription(label);
}

void MPDisplayCard::showBattery(const std::optional<PowerSnapshot>& battery) {
    batteryRow_->setVisible(battery.has_value());
    if (!battery) {
        return;
    }
    batterySymbol_->setPixmap(mpSymbol(DisplayCardText::batterySymbolName(*battery), 11, MPColor::secondaryText));
    batteryLine_->setText(QString::fromStdString(DisplayCardText::batteryLine(*battery, texts_)));
}

QString MPDisplayCard::resolutionText() const {
    return resolutionValue_ ? resolutionValue_->text() : QString();
}

QString MPDisplayCard::batteryText() const {
    return batteryRow_->isHidden() ? QString() : batteryLine_->text();
}

}  // namespace orv
