#include "UI/SettingsWindow/OVSidebarItem.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr double kRadius = 5.0;
constexpr double kHorizontalPadding = 8.0;
constexpr double kVerticalPadding = 5.0;
constexpr double kSpacing = 8.0;
constexpr double kSymbolFrame = 14.0;
constexpr double kSymbolPoints = 11.0;
constexpr double kMinimumGap = 6.0;

QFont titleFont() {
    return kitFont(12.5, KitWeight::regular);
}
QFont shortcutFont() {
    return kitFont(10, KitWeight::regular, true);
}

QColor blend(const KitColor& from, const KitColor& to, double amount) {
    const QColor a = qColor(from);
    const QColor b = qColor(to);
    const auto mix = [amount](double x, double y) { return x + (y - x) * amount; };
    return QColor::fromRgbF(
        static_cast<float>(mix(a.redF(), b.redF())), static_cast<float>(mix(a.greenF(), b.greenF())),
        static_cast<float>(mix(a.blueF(), b.blueF())), static_cast<float>(mix(a.alphaF(), b.alphaF())));
}

}  // namespace

OVSidebarItem::OVSidebarItem(OVScreen item, bool isActive, const LocalizedBundle& texts, QWidget* parent)
    : QAbstractButton(parent),
      item_(item),
      symbol_(systemImage(item, texts.vocabulary())),
      title_(QString::fromStdString(title(item, texts))),
      shortcut_(QString::fromStdString(shortcutLabel(item, texts.vocabulary()))),
      hover_(this) {
    setCheckable(true);
    setChecked(isActive);
    // Spoken as its label, like any button.
    setText(title_);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
}

QSize OVSidebarItem::sizeHint() const {
    const double textHeight = std::max(QFontMetricsF(titleFont()).height(), kSymbolFrame);
    const double width = 2 * kHorizontalPadding + kSymbolFrame + kSpacing +
                         QFontMetricsF(titleFont()).horizontalAdvance(title_) + kMinimumGap +
                         QFontMetricsF(shortcutFont()).horizontalAdvance(shortcut_);
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(textHeight + 2 * kVerticalPadding))};
}

QSize OVSidebarItem::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void OVSidebarItem::enterEvent(QEnterEvent* event) {
    hover_.setHovered(true);
    QAbstractButton::enterEvent(event);
}

void OVSidebarItem::leaveEvent(QEvent* event) {
    hover_.setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void OVSidebarItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape(0, 0, width(), height());
    const bool active = isActive();
    if (active) {
        paintSurface(painter, shape, kRadius, OVColor::ink, OVColor::ink);
    } else if (hover_.amount() > 0.0) {
        painter.fillPath(continuousRoundedRect(shape, kRadius),
                         blend(kClearColor, OVColor::paperDeep, hover_.amount()));
    }

    const double symbolY = (height() - kSymbolFrame) / 2.0;
    const double symbolInset = (kSymbolFrame - kSymbolPoints) / 2.0;
    const QImage symbol = symbolImage(symbol_, kSymbolPoints,
                                      qColor(active ? OVColor::accent : OVColor::ink3), devicePixelRatioF());
    painter.drawImage(QPointF(kHorizontalPadding + symbolInset, symbolY + symbolInset), symbol);

    const double shortcutWidth = QFontMetricsF(shortcutFont()).horizontalAdvance(shortcut_);
    const double shortcutX = width() - kHorizontalPadding - shortcutWidth;
    painter.setFont(shortcutFont());
    painter.setPen(qColor(active ? kWhiteColor.opacity(0.55) : OVColor::ink4.opacity(0.7)));
    painter.drawText(QRectF(shortcutX, 0, shortcutWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, shortcut_);

    // A long title is cut short rather than wrapped or pushed into the shortcut label.
    const double titleX = kHorizontalPadding + kSymbolFrame + kSpacing;
    const double titleWidth = std::max(0.0, shortcutX - kMinimumGap - titleX);
    painter.setFont(titleFont());
    painter.setPen(qColor(active ? OVColor::cardRaised : OVColor::ink2));
    const QString shown = QFontMetricsF(titleFont()).elidedText(title_, Qt::ElideRight, titleWidth);
    painter.drawText(QRectF(titleX, 0, titleWidth, height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

}  // namespace orv
