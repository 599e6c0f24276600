#include "UI/Notice/MicroFeedbackCorrectionView.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv {
namespace {

constexpr double kMaxWidth = 250;
constexpr double kSpacing = 6;
constexpr double kOriginalMaxWidth = 86;
constexpr double kReplacementMaxWidth = 128;
constexpr double kArrowWidth = 25;
constexpr double kSweepWidth = 4;
constexpr double kSweepTravel = 9;
constexpr double kArrowPoints = 8;

QFont wordFont() {
    return kitFont(10.5, KitWeight::semibold, true);
}

// The word cut in the middle to fit, and the width it then takes.
std::pair<QString, double> fitted(const std::string& word, double maxWidth) {
    const QFontMetricsF metrics(wordFont());
    const QString text = metrics.elidedText(QString::fromStdString(word), Qt::ElideMiddle, maxWidth);
    return {text, std::min(maxWidth, metrics.horizontalAdvance(text))};
}

void paintArrow(QPainter& painter, const QRectF& box, const KitColor& tone, double swept) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(qColor(OVColor::accentTint.opacity(0.82)));
    painter.drawPath(continuousRoundedRect(box, box.height() / 2));
    const QImage arrow = symbolImage("arrow.right", kArrowPoints, qColor(tone), painter.device()->devicePixelRatioF());
    painter.drawImage(
        QRectF(box.center().x() - kArrowPoints / 2, box.center().y() - kArrowPoints / 2, kArrowPoints, kArrowPoints),
        arrow);
    const double offset = std::lerp(-kSweepTravel, kSweepTravel, swept);
    const QRectF sweep(box.center().x() - kSweepWidth / 2 + offset, box.top(), kSweepWidth, box.height());
    painter.setBrush(qColor(tone.opacity(0.72 * std::lerp(0.95, 0.0, swept))));
    painter.drawPath(continuousRoundedRect(sweep, kSweepWidth / 2));
}

}  // namespace

void paintCorrection(QPainter& painter, const QRectF& area, const MicroFeedbackCorrectionPair& pair,
                     const KitColor& tone, const CorrectionProgress& progress) {
    painter.save();
    const QRectF bounds(area.left(), area.top(), std::min(area.width(), kMaxWidth), kCorrectionHeight);
    painter.setClipRect(bounds, Qt::IntersectClip);
    painter.setFont(wordFont());
    const double revealed = progress.revealed;
    const double baseOpacity = painter.opacity();

    const auto [original, originalWidth] = fitted(pair.original, kOriginalMaxWidth);
    const QRectF originalBox(bounds.left(), bounds.top() - 0.5 * revealed, originalWidth, kCorrectionHeight);
    painter.setOpacity(baseOpacity * std::lerp(1.0, 0.48, revealed));
    painter.setPen(qColor(OVColor::ink3));
    painter.drawText(originalBox, Qt::AlignLeft | Qt::AlignVCenter, original);
    if (revealed > 0) {
        painter.setPen(QPen(qColor(OVColor::red.opacity(0.45 * revealed)), 1));
        const double middle = originalBox.center().y();
        painter.drawLine(QPointF(originalBox.left(), middle), QPointF(originalBox.right(), middle));
    }
    painter.setOpacity(baseOpacity);

    const QRectF arrowBox(originalBox.right() + kSpacing, bounds.top(), kArrowWidth, kCorrectionHeight);
    paintArrow(painter, arrowBox, tone, progress.swept);

    const auto [replacement, replacementWidth] = fitted(pair.replacement, kReplacementMaxWidth);
    const QRectF replacementBox(arrowBox.right() + kSpacing - 4 * (1 - revealed), bounds.top(), replacementWidth,
                                kCorrectionHeight);
    painter.setOpacity(baseOpacity * std::lerp(0.18, 1.0, revealed));
    painter.setPen(qColor(OVColor::ink));
    painter.drawText(replacementBox, Qt::AlignLeft | Qt::AlignVCenter, replacement);
    painter.restore();
}

}  // namespace orv
