#include "UI/Kit/OVBadge.hpp"

#include "Support/Unicode.hpp"
#include "UI/Kit/KitStyle.hpp"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace orv {
namespace {

constexpr double kBadgePadding = 6.0;
constexpr double kBadgeHeight = 18.0;
constexpr double kDot = 6.0;
constexpr double kBadgeSpacing = 4.0;

}  // namespace

OVBadge::OVBadge(const LocalizedBundle& texts, Content content, QWidget* parent)
    : QWidget(parent), texts_(texts), content_(std::move(content)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void OVBadge::setContent(Content content) {
    content_ = std::move(content);
    updateGeometry();
    update();
}

QString OVBadge::shownText() const {
    const QString text = kitText(texts_, content_.text);
    return content_.monospaced ? text : QString::fromStdString(unicode::uppercased(text.toStdString()));
}

QFont OVBadge::textFont() const {
    return kitFont(10, KitWeight::semibold, true, content_.monospaced ? 0.0 : 0.3);
}

QSize OVBadge::sizeHint() const {
    double width = 2 * kBadgePadding + QFontMetricsF(textFont()).horizontalAdvance(shownText());
    if (content_.dot) {
        width += kDot + kBadgeSpacing;
    }
    return {static_cast<int>(std::ceil(width)), static_cast<int>(kBadgeHeight)};
}

QSize OVBadge::minimumSizeHint() const { return sizeHint(); }

void OVBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, width(), kBadgeHeight);
    paintSurface(painter, box, 4, fill(content_.tone), border(content_.tone));
    double x = kBadgePadding;
    if (content_.dot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(qColor(foreground(content_.tone).opacity(0.75)));
        painter.drawEllipse(QRectF(x, (kBadgeHeight - kDot) / 2.0, kDot, kDot));
        x += kDot + kBadgeSpacing;
    }
    painter.setFont(textFont());
    painter.setPen(qColor(foreground(content_.tone)));
    painter.drawText(QRectF(x, 0, width() - x, kBadgeHeight), Qt::AlignLeft | Qt::AlignVCenter, shownText());
}

}  // namespace orv
