#include "UI/Screens/ModifierTapGesturePanel.hpp"

#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Kit/OVKbd.hpp"
#include "UI/Kit/SymbolIcon.hpp"
#include "UI/Screens/HotkeysPageRules.hpp"
#include "UI/Screens/SymbolLabel.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {
namespace {

using HotkeysScreenContent::TapGesture;

constexpr int kCellMinHeight = 128;

// A filled, rounded box around one label.
QWidget* chip(QLabel* text, const KitColor& fill, const KitColor& border, double radius, int margin, int height) {
    auto* content = new QWidget;
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(margin, 0, margin, 0);
    layout->addWidget(text, 0, Qt::AlignCenter);
    auto* surface = new KitSurface(content, {fill, border, radius});
    surface->setFixedHeight(height);
    surface->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return surface;
}

// A 0.5-point line between two cells, as tall as they are.
QWidget* verticalRule() {
    auto* rule = new QWidget;
    rule->setFixedWidth(1);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, qColor(OVColor::line));
    rule->setPalette(palette);
    rule->setAutoFillBackground(true);
    return rule;
}

struct CellColors {
    KitColor ink;
    KitColor fill;
};

CellColors cellColors(const TapGesture& gesture) {
    if (gesture.id == "fix-remember") {
        return {OVColor::greenInk, OVColor::greenSoft};
    }
    if (gesture.id == "undo-block") {
        return {OVColor::redInk, OVColor::redSoft};
    }
    return {OVColor::accentInk, OVColor::accentTint};
}

QWidget* pills(const LocalizedBundle& texts, const TapGesture& gesture) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new OVKbd(gesture.keyLabel, 34.0));
    const QString count = gesture.tapCount == "1×" ? kitText(texts, "tap") : QString::fromStdString(gesture.tapCount);
    layout->addWidget(chip(kitLabel(count, kitFont(10.5, KitWeight::semibold, true), OVColor::ink3),
                           OVColor::paperSunken, OVColor::line, 4, 6, 20));
    layout->addStretch(1);
    return row;
}

QWidget* cell(const LocalizedBundle& texts, const TapGesture& gesture) {
    const CellColors colors = cellColors(gesture);
    auto* widget = new QWidget;
    widget->setMinimumHeight(kCellMinHeight);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(
        chip(kitLabel(QString::fromStdString(gesture.tapCount), kitFont(17, KitWeight::semibold, true), colors.ink),
             colors.fill, kClearColor, 5, 7, 26));
    top->addStretch(1);
    top->addWidget(symbolLabel(gesture.systemImage, 13, colors.ink));
    column->addLayout(top);
    column->addWidget(kitLabel(kitText(texts, gesture.title), kitFont(13, KitWeight::semibold), OVColor::ink));
    QLabel* detail = kitLabel(kitText(texts, gesture.detail), kitFont(11.5, KitWeight::regular), OVColor::ink3);
    detail->setWordWrap(true);
    column->addWidget(detail);
    column->addStretch(1);
    column->addWidget(pills(texts, gesture));
    return widget;
}

QWidget* offCard(const LocalizedBundle& texts) {
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(12);
    auto* tile = new QWidget;
    auto* tileLayout = new QHBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(symbolLabel("keyboard.badge.ellipsis", 15, OVColor::ink3), 0, Qt::AlignCenter);
    auto* tileSurface = new KitSurface(tile, {OVColor::paperDeep, kClearColor, 6});
    tileSurface->setFixedSize(34, 34);
    row->addWidget(tileSurface);
    auto* words = new QVBoxLayout;
    words->setSpacing(3);
    words->addWidget(kitLabel(kitText(texts, "Tap gestures are off"), kitFont(13, KitWeight::semibold), OVColor::ink));
    QLabel* message = kitLabel(kitText(texts, "Pick a modifier above to enable one, two, and three tap actions."),
                               kitFont(11.5, KitWeight::regular), OVColor::ink3);
    message->setWordWrap(true);
    words->addWidget(message);
    row->addLayout(words, 1);
    row->addWidget(new OVBadge(texts, {"Off", OVBadgeTone::neutral, false, true}));
    return content;
}

QWidget* gestureCard(const LocalizedBundle& texts, LayoutSwitchTrigger trigger,
                     const std::vector<TapGesture>& gestures) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(14, 11, 14, 11);
    header->setSpacing(10);
    header->addWidget(symbolLabel("point.topleft.down.curvedto.point.bottomright.up", 12, OVColor::ink));
    header->addWidget(kitLabel(kitText(texts, "Tap sequence"), kitFont(12, KitWeight::semibold), OVColor::ink));
    header->addStretch(1);
    header->addWidget(
        new OVBadge(texts, {HotkeysScreenContent::keyLabel(trigger, texts), OVBadgeTone::blue, false, true}));
    column->addLayout(header);
    column->addWidget(new OVHairline(OVColor::line));
    auto* cells = new QHBoxLayout;
    cells->setSpacing(0);
    for (std::size_t index = 0; index < gestures.size(); ++index) {
        if (index > 0) {
            cells->addWidget(verticalRule());
        }
        cells->addWidget(cell(texts, gestures[index]), 1);
    }
    column->addLayout(cells);
    return content;
}

}  // namespace

ModifierTapGesturePanel::ModifierTapGesturePanel(const LocalizedBundle& texts, LayoutSwitchTrigger trigger,
                                                 QWidget* parent)
    : QWidget(parent) {
    const std::vector<TapGesture> gestures = HotkeysScreenContent::tapGestures(trigger, texts);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cardStyle(gestures.empty() ? offCard(texts) : gestureCard(texts, trigger, gestures)));
}

}  // namespace orv
