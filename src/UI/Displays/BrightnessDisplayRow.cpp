#include "UI/Displays/BrightnessDisplayRow.hpp"

#include "UI/Displays/BrightnessRules.hpp"
#include "UI/Displays/BrightnessSlider.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Kit/OVToggle.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr int kPadding = 14;
constexpr int kItemGap = 10;
constexpr int kHeaderGap = 8;
constexpr int kIconColumn = 16;
constexpr int kWarmthIndent = 24;
constexpr int kWarmthPercentWidth = 36;
constexpr double kDimmedOpacity = 0.45;

QLabel* icon(const char* name, double points, QWidget* parent, int column = 0) {
    auto* label = new QLabel(parent);
    QImage image = symbolImage(name, points, qColor(OVColor::ink4), parent->devicePixelRatioF());
    label->setPixmap(QPixmap::fromImage(image));
    label->setAlignment(Qt::AlignCenter);
    if (column > 0) {
        label->setFixedWidth(column);
    }
    return label;
}

QLabel* note(const QString& text, const KitColor& color) {
    QLabel* label = kitLabel(text, kitFont(11.5, KitWeight::regular), color);
    label->setWordWrap(true);
    return label;
}

KitColor percentColor(BrightnessRules::PercentTone tone) {
    switch (tone) {
        case BrightnessRules::PercentTone::boosted: return OVColor::accent;
        case BrightnessRules::PercentTone::normal: return OVColor::ink2;
        case BrightnessRules::PercentTone::inactive: break;
    }
    return OVColor::ink4;
}

QHBoxLayout* line(QVBoxLayout* column, int gap) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    column->addLayout(row);
    return row;
}

}  // namespace

BrightnessDisplayRow::BrightnessDisplayRow(const LocalizedBundle& texts, DisplayBrightnessController& controller,
                                           DisplayVisualModesController& visualModes,
                                           const DisplayBrightnessController::Display& display, QWidget* parent)
    : QWidget(parent),
      texts_(texts),
      controller_(controller),
      visualModes_(visualModes),
      display_(display),
      percent_(kitLabel({}, kitFont(12, KitWeight::medium, true), OVColor::ink2)),
      slider_(new BrightnessSlider(
          {[this] { return static_cast<double>(display_.value); },
           [this](const double& value) { controller_.setBrightness(static_cast<float>(value), display_.id); }},
          BrightnessRules::sliderUpper(display.maxBoost))),
      stateNote_(note({}, OVColor::ink3)),
      boostWarning_(note(kitText(texts,
                                 "Above 100% increases heat and battery drain — use in bright surroundings, "
                                 "for short periods."),
                         OVColor::accent)),
      headroomHint_(
          note(kitText(texts, "Lower the base brightness to free up headroom for the boost."), OVColor::ink3)),
      warmToggle_(new OVToggle({[this] { return BrightnessRules::warmEnabled(visualMode()); },
                                [this](const bool& on) {
                                    const auto current = visualMode();
                                    visualModes_.setVisualMode(
                                        display_.id, BrightnessRules::warmthForSwitch(on, current), current.inverted);
                                    refreshVisualMode();
                                }})),
      warmthLine_(new QWidget),
      warmthSlider_(new BrightnessSlider(
          {[this] { return static_cast<double>(visualMode().warmth); },
           [this](const double& value) {
               visualModes_.setVisualMode(display_.id, BrightnessRules::warmthFromSlider(value), visualMode().inverted);
               refreshVisualMode();
           }},
          1.0)),
      warmthPercent_(kitLabel({}, kitFont(11, KitWeight::medium, true), OVColor::ink2)),
      invertToggle_(new OVToggle({[this] { return visualMode().inverted; },
                                  [this](const bool& inverted) {
                                      visualModes_.setVisualMode(display_.id, visualMode().warmth, inverted);
                                      refreshVisualMode();
                                  }})) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kItemGap);

    QHBoxLayout* header = line(column, kHeaderGap);
    header->addWidget(icon(display.isBuiltin ? "laptopcomputer" : "display", 12, this, kIconColumn));
    header->addWidget(kitLabel(QString::fromStdString(display.name), kitFont(12.5, KitWeight::medium), OVColor::ink));
    header->addWidget(
        new OVBadge(texts, {display.isBuiltin ? "Built-in" : "External",
                            display.isBuiltin ? OVBadgeTone::neutral : OVBadgeTone::orange, false, false}));
    header->addStretch(1);
    header->addSpacing(kHeaderGap);
    header->addWidget(percent_);

    QHBoxLayout* sliderLine = line(column, kItemGap);
    sliderLine->addWidget(icon("sun.min", 10, this));
    sliderLine->addWidget(slider_, 1);
    sliderLine->addWidget(icon("sun.max.fill", 11, this));

    column->addWidget(stateNote_);
    column->addWidget(boostWarning_);
    column->addWidget(headroomHint_);
    column->addSpacing(2);
    column->addWidget(new OVHairline(OVColor::line));
    column->addSpacing(2);

    QHBoxLayout* warmLine = line(column, kHeaderGap);
    warmLine->addWidget(icon("thermometer.sun", 11, this, kIconColumn));
    warmLine->addWidget(kitLabel(kitText(texts, "Warm tone"), kitFont(12, KitWeight::regular), OVColor::ink2));
    warmLine->addStretch(1);
    warmLine->addSpacing(kHeaderGap);
    warmLine->addWidget(warmToggle_);

    auto* warmth = new QHBoxLayout(warmthLine_);
    warmth->setContentsMargins(kWarmthIndent, 0, 0, 0);
    warmth->setSpacing(kItemGap);
    warmth->addWidget(warmthSlider_, 1);
    warmthPercent_->setFixedWidth(kWarmthPercentWidth);
    warmthPercent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    warmth->addWidget(warmthPercent_);
    warmthLine_->setGraphicsEffect(new QGraphicsOpacityEffect(warmthLine_));
    column->addWidget(warmthLine_);

    QHBoxLayout* invertLine = line(column, kHeaderGap);
    invertLine->addWidget(icon("circle.lefthalf.filled", 11, this, kIconColumn));
    auto* invertText = new QVBoxLayout;
    invertText->setSpacing(2);
    invertText->addWidget(kitLabel(kitText(texts, "Invert colors"), kitFont(12, KitWeight::regular), OVColor::ink2));
    QLabel* invertHelp =
        kitLabel(kitText(texts, "Inverts everything on this display, including images, like a photo negative."),
                 kitFont(11, KitWeight::regular), OVColor::ink3);
    invertHelp->setWordWrap(true);
    invertText->addWidget(invertHelp);
    invertLine->addLayout(invertText, 1);
    invertLine->addSpacing(kHeaderGap);
    invertLine->addWidget(invertToggle_);

    showDisplay();
    refreshVisualMode();
}

void BrightnessDisplayRow::setDisplay(const DisplayBrightnessController::Display& display) {
    display_ = display;
    showDisplay();
}

void BrightnessDisplayRow::showDisplay() {
    percent_->setText(QString::fromStdString(BrightnessRules::percentText(display_.value, display_.brightnessKnown)));
    setTextColor(percent_, percentColor(BrightnessRules::percentTone(display_.value, display_.controllable)));
    slider_->setUpper(BrightnessRules::sliderUpper(display_.maxBoost));
    slider_->setEnabled(display_.controllable);
    slider_->refresh();
    const auto stateNote = BrightnessRules::stateNote(display_);
    stateNote_->setText(stateNote ? kitText(texts_, *stateNote) : QString());
    stateNote_->setVisible(stateNote.has_value());
    boostWarning_->setVisible(BrightnessRules::showsBoostWarning(display_.value));
    headroomHint_->setVisible(BrightnessRules::showsHeadroomHint(display_.value, display_.liveHeadroom));
}

void BrightnessDisplayRow::refreshVisualMode() {
    const DisplayVisualModeSettings settings = visualMode();
    const bool warm = BrightnessRules::warmEnabled(settings);
    warmToggle_->refresh();
    invertToggle_->refresh();
    warmthSlider_->setEnabled(warm);
    warmthSlider_->refresh();
    warmthPercent_->setText(QString::fromStdString(BrightnessRules::warmthText(settings.warmth)));
    setTextColor(warmthPercent_, warm ? OVColor::ink2 : OVColor::ink4);
    static_cast<QGraphicsOpacityEffect*>(warmthLine_->graphicsEffect())->setOpacity(warm ? 1.0 : kDimmedOpacity);
}

DisplayVisualModeSettings BrightnessDisplayRow::visualMode() const {
    return visualModes_.visualMode(display_.id);
}

}  // namespace orv
