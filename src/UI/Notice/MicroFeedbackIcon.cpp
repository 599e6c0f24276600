#include "UI/Notice/MicroFeedbackIcon.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace orv {
namespace {

constexpr double kSymbolPoints = 16;
constexpr double kRingRestingScale = 0.82;
constexpr double kRingWidestScale = 1.42;
constexpr double kSymbolSwell = 0.04;

}  // namespace

void paintNoticeIcon(QPainter& painter, const QPointF& topLeft, std::string_view symbol, const NoticeToneColors& colors,
                     bool shouldPulse, double pulse) {
    const QPointF centre = topLeft + QPointF(kNoticeIconSize / 2, kNoticeIconSize / 2);
    const double radius = kNoticeIconSize / 2;
    painter.save();
    if (shouldPulse) {
        const double ring = radius * std::lerp(kRingRestingScale, kRingWidestScale, pulse);
        painter.setOpacity(painter.opacity() * (1.0 - pulse));
        painter.setPen(QPen(qColor(colors.tone.opacity(0.18)), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, ring, ring);
        painter.restore();
        painter.save();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(qColor(colors.soft));
    painter.drawEllipse(centre, radius, radius);

    const double side = kSymbolPoints * (shouldPulse ? 1.0 + kSymbolSwell * pulse : 1.0);
    const QImage image = symbolImage(symbol, side, qColor(colors.tone), painter.device()->devicePixelRatioF());
    painter.drawImage(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), image);
    painter.restore();
}

}  // namespace orv
