#include "UI/SettingsWindow/SettingsToolbar.hpp"

#include "Settings/SettingsStore.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/SymbolIcon.hpp"
#include "UI/SettingsWindow/SettingsWindowModel.hpp"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

namespace orv {
namespace {

constexpr int kBarHeight = 36;
constexpr int kBarPadding = 14;
constexpr int kBarSpacing = 10;
constexpr int kControlHeight = 24;
constexpr double kControlRadius = 5.0;
constexpr double kItemSpacing = 6.0;

constexpr double kToggleLeading = 8.0;
constexpr double kToggleTrailing = 7.0;
constexpr double kToggleSymbol = 10.5;
constexpr double kTrackWidth = 30.0;
constexpr double kTrackHeight = 17.0;
constexpr double kKnob = 13.0;
constexpr double kKnobInset = 2.0;
// About as long as the settle of the spring the switch moves with elsewhere in the program.
constexpr int kSlideMilliseconds = 200;

constexpr double kPickerPadding = 9.0;
constexpr double kGlobeSymbol = 11.0;
constexpr double kChevronSymbol = 8.0;
// The menu opens this far below the button's centre, with the current choice at that point.
constexpr int kMenuDrop = 4;

QFont typingFont() { return kitFont(11, KitWeight::medium); }
QFont toggleValueFont() { return kitFont(10, KitWeight::semibold, true); }
QFont languageFont() { return kitFont(11, KitWeight::semibold, true); }

double textWidth(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

QColor blended(const QColor& from, const QColor& to, double amount) {
    auto mix = [amount](float a, float b) { return static_cast<float>(a + (b - a) * amount); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

// The control's card surface with its border laid inside the edge; the content is cut to the shape.
void paintControlSurface(QPainter& painter, const QRectF& rect, const ToolbarBorder& border) {
    const QPainterPath shape = continuousRoundedRect(rect, kControlRadius);
    painter.setClipPath(shape);
    painter.fillPath(shape, qColor(OVColor::card));
    const double inset = border.width / 2.0;
    painter.setPen(QPen(qColor(border.color), border.width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(
        continuousRoundedRect(rect.adjusted(inset, inset, -inset, -inset), kControlRadius - inset));
    painter.setPen(Qt::NoPen);
}

void paintSymbol(QPainter& painter, std::string_view name, double points, const QColor& color, double x,
                 double height, double dpr) {
    const QImage image = symbolImage(name, points, color, dpr);
    painter.drawImage(QRectF(x, (height - points) / 2.0, points, points), image);
}

// Draws the text vertically centred from `x` and returns where the next item starts.
double paintText(QPainter& painter, const QString& text, const QFont& font, const KitColor& color, double x,
                 double height) {
    const double width = textWidth(font, text);
    painter.setFont(font);
    painter.setPen(qColor(color));
    painter.drawText(QRectF(x, 0, width + 1.0, height), Qt::AlignLeft | Qt::AlignVCenter, text);
    return x + width + kItemSpacing;
}

bool isActivationKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

ToolbarServiceToggle::ToolbarServiceToggle(Binding<bool> isOn, bool isMonitorRunning, const LocalizedBundle& texts,
                                           QWidget* parent)
    : QWidget(parent),
      isOn_(std::move(isOn)),
      texts_(texts),
      isMonitorRunning_(isMonitorRunning),
      shownOn_(isOn_.get()),
      position_(shownOn_ ? 1.0 : 0.0),
      animation_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("service-enabled"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    animation_->setDuration(kSlideMilliseconds);
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        position_ = value.toDouble();
        update();
    });
    applyTexts();
}

void ToolbarServiceToggle::refresh(bool isMonitorRunning) {
    isMonitorRunning_ = isMonitorRunning;
    const bool on = isOn_.get();
    if (on != shownOn_) {
        shownOn_ = on;
        const double target = on ? 1.0 : 0.0;
        animation_->stop();
        if (kReduceMotion) {
            position_ = target;
        } else {
            animation_->setStartValue(position_);
            animation_->setEndValue(target);
            animation_->start();
        }
    }
    applyTexts();
    updateGeometry();
    update();
}

void ToolbarServiceToggle::applyTexts() {
    const ServiceToggleLook look = serviceToggleLook(state());
    setToolTip(kitText(texts_, look.helpText));
    setAccessibleName(kitText(texts_, "Typing"));
    setAccessibleDescription(kitText(texts_, look.valueText));
}

QSize ToolbarServiceToggle::sizeHint() const {
    const ServiceToggleLook look = serviceToggleLook(state());
    const double width = kToggleLeading + kToggleSymbol + kItemSpacing +
                         textWidth(typingFont(), kitText(texts_, "Typing")) + kItemSpacing +
                         textWidth(toggleValueFont(), kitText(texts_, look.valueText)) + kItemSpacing + kTrackWidth +
                         kToggleTrailing;
    return {static_cast<int>(std::ceil(width)), kControlHeight};
}

QSize ToolbarServiceToggle::minimumSizeHint() const { return sizeHint(); }

void ToolbarServiceToggle::paintEvent(QPaintEvent*) {
    const ServiceToggleLook look = serviceToggleLook(state());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double height = this->height();
    paintControlSurface(painter, QRectF(rect()), toolbarBorder(hasFocus(), look.border));

    double x = kToggleLeading;
    paintSymbol(painter, "character.cursor.ibeam", kToggleSymbol, qColor(look.symbolColor), x, height,
                devicePixelRatioF());
    x += kToggleSymbol + kItemSpacing;
    x = paintText(painter, kitText(texts_, "Typing"), typingFont(), OVColor::ink2, x, height);
    paintText(painter, kitText(texts_, look.valueText), toggleValueFont(), OVColor::ink, x, height);

    const QRectF track(width() - kToggleTrailing - kTrackWidth, (height - kTrackHeight) / 2.0, kTrackWidth,
                       kTrackHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blended(qColor(OVColor::lineStrong), qColor(OVColor::accent), position_));
    painter.drawPath(continuousRoundedRect(track, kTrackHeight / 2.0));
    const double knobX = track.left() + kKnobInset + position_ * (kTrackWidth - kKnob - 2 * kKnobInset);
    const QRectF knob(knobX, track.top() + kKnobInset, kKnob, kKnob);
    painter.setBrush(QColor(0, 0, 0, 56));
    painter.drawEllipse(knob.translated(0, 0.5).adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knob);
}

void ToolbarServiceToggle::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ToolbarServiceToggle::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        flip();
    }
}

void ToolbarServiceToggle::keyPressEvent(QKeyEvent* event) {
    if (isActivationKey(event)) {
        flip();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToolbarServiceToggle::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ToolbarServiceToggle::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// The setting is read afresh on every click, so each click of a quick pair goes through the controller.
void ToolbarServiceToggle::flip() {
    isOn_.set(!isOn_.get());
    refresh(isMonitorRunning_);
}

ToolbarInterfaceLanguagePicker::ToolbarInterfaceLanguagePicker(Binding<std::string> selection,
                                                               const LocalizedBundle& texts, QWidget* parent)
    : QWidget(parent), selection_(std::move(selection)), texts_(texts) {
    setObjectName(QStringLiteral("interface-language"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    refresh();
}

QString ToolbarInterfaceLanguagePicker::shownName() const {
    const LanguageDisplayName name = languageDisplayName(selection_.get());
    return name.localized ? kitText(texts_, name.label)
                          : QString::fromUtf8(name.label.data(), qsizetype(name.label.size()));
}

QMenu* ToolbarInterfaceLanguagePicker::showMenu() {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::string current = selection_.get();
    QAction* positioning = nullptr;
    for (const InterfaceLanguageOption& option : interfaceLanguageOptions()) {
        const QString label = option.code.empty()
                                  ? kitText(texts_, option.label)
                                  : QString::fromUtf8(option.label.data(), qsizetype(option.label.size()));
        QAction* action = menu->addAction(label);
        action->setCheckable(true);
        action->setChecked(option.code == current);
        if (action->isChecked()) {
            positioning = action;
        }
        const std::string code(option.code);
        QObject::connect(action, &QAction::triggered, this, [this, code] {
            selection_.set(code);
            refresh();
        });
    }
    menu->popup(mapToGlobal(QPoint(width() / 2, height() / 2 + kMenuDrop)), positioning);
    return menu;
}

void ToolbarInterfaceLanguagePicker::refresh() {
    setToolTip(kitText(texts_, "Change Orvelandis interface language"));
    setAccessibleName(kitText(texts_, "Interface language"));
    setAccessibleDescription(shownName());
    updateGeometry();
    update();
}

QSize ToolbarInterfaceLanguagePicker::sizeHint() const {
    const double width = kPickerPadding + kGlobeSymbol + kItemSpacing + textWidth(languageFont(), shownName()) +
                         kItemSpacing + kChevronSymbol + kPickerPadding;
    return {static_cast<int>(std::ceil(width)), kControlHeight};
}

QSize ToolbarInterfaceLanguagePicker::minimumSizeHint() const { return sizeHint(); }

void ToolbarInterfaceLanguagePicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double height = this->height();
    const double dpr = devicePixelRatioF();
    paintControlSurface(painter, QRectF(rect()), toolbarBorder(hasFocus(), OVColor::lineStrong));
    double x = kPickerPadding;
    paintSymbol(painter, "globe", kGlobeSymbol, qColor(OVColor::ink3), x, height, dpr);
    x = paintText(painter, shownName(), languageFont(), OVColor::ink, x + kGlobeSymbol + kItemSpacing, height);
    paintSymbol(painter, "chevron.down", kChevronSymbol, qColor(OVColor::ink3), x, height, dpr);
}

void ToolbarInterfaceLanguagePicker::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        showMenu();
    }
}

void ToolbarInterfaceLanguagePicker::keyPressEvent(QKeyEvent* event) {
    if (isActivationKey(event)) {
        showMenu();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToolbarInterfaceLanguagePicker::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ToolbarInterfaceLanguagePicker::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

OVToolbar::OVToolbar(SettingsStore& settings, SettingsWindowModel& model, const LocalizedBundle& texts, QWidget* parent)
    : QWidget(parent), settings_(settings), model_(model) {
    picker_ =
        new ToolbarInterfaceLanguagePicker({[this] { return settings_.uiLanguageRaw(); },
                                            [this](const std::string& code) { settings_.setUiLanguageRaw(code); }},
                                           texts, this);
    // The controller writes the setting; the bar only asks it to.
    toggle_ = new ToolbarServiceToggle(
        {[this] { return settings_.isEnabled(); }, [this](const bool& on) { model_.setEnabled(on, true); }},
        isMonitorRunning(), texts, this);

    setFixedHeight(kBarHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kBarPadding, 0, kBarPadding, 0);
    row->setSpacing(kBarSpacing);
    row->addStretch(1);
    row->addWidget(picker_, 0, Qt::AlignVCenter);
    row->addWidget(toggle_, 0, Qt::AlignVCenter);

    // The store tells before it writes, so the bar reads the settings on the next turn.
    settingsChanged_ = settings_.subscribe([this] { QTimer::singleShot(0, this, [this] { refresh(); }); });
    monitorChanged_ = model_.isMonitorRunning().subscribe([this](const bool&) { refresh(); });
}

bool OVToolbar::isMonitorRunning() { return model_.isMonitorRunning().get(); }

void OVToolbar::refresh() {
    picker_->refresh();
    toggle_->refresh(isMonitorRunning());
}

void OVToolbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qColor(OVColor::paper));
    painter.fillRect(QRectF(0.0, height() - 0.5, width(), 0.5), qColor(OVColor::line));
}

}  // namespace orv
