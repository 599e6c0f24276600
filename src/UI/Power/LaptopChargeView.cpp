#include "UI/Power/LaptopChargeView.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include <algorithm>

namespace orv {
namespace {

constexpr KitColor kAluminumTop{235, 237, 242};
constexpr KitColor kAluminumMid{199, 207, 219};
constexpr KitColor kAluminumBottom{161, 171, 189};
constexpr KitColor kAluminumLine{122, 133, 150};
constexpr KitColor kGlassTop{31, 33, 41};
constexpr KitColor kGlassBottom{10, 13, 18};
constexpr KitColor kKeyFill{66, 74, 87, 0.62};
constexpr KitColor kBlack{0, 0, 0};

// The widest laptop is taller than the drawing's 252 points and reaches out above and below it, shadows
// included; Qt clips a widget to its rectangle, so the view keeps this much room on both sides.
constexpr double kOverflow = 10.0;

constexpr int kPulseMilliseconds = 1350;
constexpr int kFillMilliseconds = 350;
constexpr int kRollMilliseconds = 300;

QRectF qRect(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

QRectF centredRect(const QPointF& centre, double width, double height) {
    return {centre.x() - width / 2.0, centre.y() - height / 2.0, width, height};
}

// A stroke laid inside the shape's edge rather than across it.
void innerStroke(QPainter& painter, const QRectF& rect, double radius, double width, const KitColor& color) {
    const double inset = width / 2.0;
    painter.strokePath(continuousRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius - inset),
                       QPen(qColor(color), width));
}

QLinearGradient verticalGradient(const QRectF& rect, std::initializer_list<KitColor> stops) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    const double last = static_cast<double>(stops.size() - 1);
    int index = 0;
    for (const KitColor& stop : stops) {
        gradient.setColorAt(index++ / last, qColor(stop));
    }
    return gradient;
}

// A soft shadow: the shape repeated, each copy a little larger and fainter, stands in for a blur.
void softShadow(QPainter& painter, const QRectF& rect, double radius, double blur, const QPointF& offset,
                double opacity) {
    const int steps = static_cast<int>(blur);
    for (int step = steps; step >= 1; --step) {
        const double grow = step;
        const QRectF spread = rect.translated(offset).adjusted(-grow, -grow, grow, grow);
        painter.fillPath(continuousRoundedRect(spread, radius + grow),
                         qColor(kBlack.opacity(opacity / steps * 1.6 * (1.0 - grow / (steps + 1)))));
    }
    painter.fillPath(continuousRoundedRect(rect.translated(offset), radius), qColor(kBlack.opacity(opacity / 2)));
}

// The base seen from the front: a back edge narrower than the front, sides bulging out and a front edge
// that sags a little below the rectangle.
QPainterPath baseOutline(const QRectF& r) {
    const double w = r.width();
    const double a = 0.095 * w;
    const double b = 0.025 * w;
    const double midX = r.center().x();
    const double midY = r.center().y();
    QPainterPath path;
    path.moveTo(r.left() + a, r.top());
    path.lineTo(r.right() - a, r.top());
    path.quadTo(QPointF(r.right() - 3, midY), QPointF(r.right() - b, r.bottom() - 2));
    path.quadTo(QPointF(midX + 0.28 * w, r.bottom() + 4), QPointF(midX, r.bottom()));
    path.quadTo(QPointF(midX - 0.28 * w, r.bottom() + 4), QPointF(r.left() + b, r.bottom() - 2));
    path.quadTo(QPointF(r.left() + 3, midY), QPointF(r.left() + a, r.top()));
    path.closeSubpath();
    return path;
}

void paintKeyboard(QPainter& painter, const QRectF& keyboard) {
    double rowsHeight = 0.0;
    for (const int keys : kKeyRows) {
        rowsHeight += keyHeight(keys);
    }
    rowsHeight += (std::size(kKeyRows) - 1) * kKeyRowSpacing;
    double y = keyboard.center().y() - rowsHeight / 2.0;
    for (const int keys : kKeyRows) {
        const double k = keyWidth(keys, keyboard.width());
        const double height = keyHeight(keys);
        double rowWidth = (keys - 1) * kKeySpacing;
        for (int index = 0; index < keys; ++index) {
            rowWidth += isSpaceBar(keys, index) ? 2.25 * k : k;
        }
        double x = keyboard.center().x() - rowWidth / 2.0;
        for (int index = 0; index < keys; ++index) {
            const double width = isSpaceBar(keys, index) ? 2.25 * k : k;
            const QRectF key(x, y, width, height);
            painter.fillPath(continuousRoundedRect(key, 2.0), qColor(kKeyFill));
            innerStroke(painter, key, 2.0, 0.35, kWhiteColor.opacity(0.2));
            x += width + kKeySpacing;
        }
        y += height + kKeyRowSpacing;
    }
}

// The laptop itself, back to front: floor shadow, lid, screen glass, camera, base, keyboard and trackpad.
void paintLaptop(QPainter& painter, const LaptopGeometry& geometry) {
    const double w = geometry.laptopWidth;
    const QRectF lid = qRect(geometry.lid);
    const QRectF screen = qRect(geometry.screen);
    const QRectF base = qRect(geometry.base);

    // Floor shadow under the front edge.
    const QRectF floor = centredRect({base.center().x(), base.bottom() + 2}, 0.76 * w + 16, 18 + 16);
    QRadialGradient floorGradient(floor.center(), floor.width() / 2.0);
    floorGradient.setColorAt(0.0, qColor(kBlack.opacity(0.14)));
    floorGradient.setColorAt(1.0, Qt::transparent);
    painter.save();
    painter.translate(floor.center());
    painter.scale(1.0, floor.height() / floor.width());
    painter.translate(-floor.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(floorGradient);
    painter.drawEllipse(floor.center(), floor.width() / 2.0, floor.width() / 2.0);
    painter.restore();

    // Lid.
    softShadow(painter, lid, 18, 9, {0, 5}, 0.16);
    painter.fillPath(continuousRoundedRect(lid, 18),
                     verticalGradient(lid, {kWhiteColor.opacity(0.96), kAluminumTop, kAluminumMid}));
    innerStroke(painter, lid, 18, 1.0, kAluminumLine.opacity(0.55));

    // Screen glass and its glare.
    QLinearGradient glass(screen.topLeft(), screen.bottomRight());
    glass.setColorAt(0.0, qColor(kGlassTop));
    glass.setColorAt(1.0, qColor(kGlassBottom));
    painter.fillPath(continuousRoundedRect(screen, 11), glass);
    const QRectF glare(screen.topLeft(), QSizeF(0.8 * screen.width(), 0.48 * screen.height()));
    QLinearGradient glareFill(glare.topLeft(), glare.bottomRight());
    glareFill.setColorAt(0.0, qColor(kWhiteColor.opacity(0.14)));
    glareFill.setColorAt(0.5, qColor(kWhiteColor.opacity(0.02)));
    glareFill.setColorAt(1.0, Qt::transparent);
    painter.fillPath(continuousRoundedRect(glare, 11), glareFill);
    innerStroke(painter, screen, 11, 1.0, kBlack.opacity(0.65));

    // Camera.
    painter.setPen(Qt::NoPen);
    painter.setBrush(qColor(kBlack.opacity(0.52)));
    painter.drawEllipse(QPointF(lid.center().x(), lid.top() + 5.8), 2.0, 2.0);

    // Base and its front lip.
    const QPainterPath outline = baseOutline(base);
    painter.fillPath(outline, verticalGradient(base, {kAluminumTop, kAluminumMid, kAluminumBottom}));
    painter.strokePath(outline, QPen(qColor(kAluminumLine.opacity(0.6)), 1.0));
    const QRectF lip(base.center().x() - 0.09 * base.width(), base.bottom() - 4 - 3, 0.18 * base.width(), 3);
    painter.fillPath(continuousRoundedRect(lip, 1.5), qColor(kWhiteColor.opacity(0.38)));

    paintKeyboard(painter, qRect(geometry.keyboard));

    const QRectF trackpad = qRect(geometry.trackpad);
    painter.fillPath(continuousRoundedRect(trackpad, 5), qColor(kWhiteColor.opacity(0.1)));
    innerStroke(painter, trackpad, 5, 0.7, kAluminumLine.opacity(0.5));
}

}  // namespace

LaptopChargeView::LaptopChargeView(const LocalizedBundle& texts, LaptopCharge charge, QWidget* parent)
    : QWidget(parent),
      texts_(texts),
      charge_(std::move(charge)),
      shownFillPercentage_(charge_.percentage.value_or(0)),
      previousPercentage_(charge_.percentage.value_or(0)),
      pulse_(new QSequentialAnimationGroup(this)),
      fill_(new QVariantAnimation(this)),
      roll_(new QVariantAnimation(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (const auto& [from, to] : {std::pair{0.0, 1.0}, std::pair{1.0, 0.0}}) {
        auto* half = new QVariantAnimation(pulse_);
        half->setStartValue(from);
        half->setEndValue(to);
        half->setDuration(kPulseMilliseconds);
        half->setEasingCurve(QEasingCurve::InOutSine);
        QObject::connect(half, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            boltPhase_ = value.toDouble();
            update();
        });
        pulse_->addAnimation(half);
    }
    pulse_->setLoopCount(-1);
    fill_->setDuration(kFillMilliseconds);
    fill_->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(fill_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        shownFillPercentage_ = value.toDouble();
        update();
    });
    roll_->setDuration(kRollMilliseconds);
    roll_->setEasingCurve(QEasingCurve::OutCubic);
    roll_->setStartValue(0.0);
    roll_->setEndValue(1.0);
    QObject::connect(roll_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        rollProgress_ = value.toDouble();
        update();
    });
}

void LaptopChargeView::setCharge(LaptopCharge charge) {
    const std::optional<int> previous = charge_.percentage;
    charge_ = std::move(charge);
    if (charge_.percentage != previous) {
        fill_->stop();
        roll_->stop();
        // Only a number rolls to a number; a reading that comes or goes changes at once.
        if (kReduceMotion || !isVisible() || !previous || !charge_.percentage) {
            shownFillPercentage_ = charge_.percentage.value_or(0);
            rollProgress_ = 1.0;
        } else {
            fill_->setStartValue(shownFillPercentage_);
            fill_->setEndValue(static_cast<double>(*charge_.percentage));
            fill_->start();
            previousPercentage_ = *previous;
            rollProgress_ = 0.0;
            roll_->start();
        }
    }
    update();
}

void LaptopChargeView::freeze(double boltPhase) {
    frozen_ = true;
    pulse_->stop();
    fill_->stop();
    roll_->stop();
    boltPhase_ = boltPhase;
    shownFillPercentage_ = charge_.percentage.value_or(0);
    rollProgress_ = 1.0;
    update();
}

QSize LaptopChargeView::sizeHint() const {
    return {480, static_cast<int>(kLaptopDrawingHeight + 2 * kOverflow)};
}

QSize LaptopChargeView::minimumSizeHint() const {
    return {0, static_cast<int>(kLaptopDrawingHeight + 2 * kOverflow)};
}

void LaptopChargeView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (frozen_) {
        return;
    }
    boltPhase_ = 0.0;
    if (!kReduceMotion) {
        pulse_->start();
    }
}

void LaptopChargeView::hideEvent(QHideEvent* event) {
    pulse_->stop();
    QWidget::hideEvent(event);
}

QString LaptopChargeView::statusLine() const {
    const std::optional<std::string_view> word = chargeStatusWord(charge_.state);
    if (!word) {
        return QStringLiteral("—");
    }
    QString line = kitText(texts_, *word);
    if (statusShowsWatts(charge_.state) && !charge_.wattsText.empty()) {
        line += QStringLiteral(" · ") + QString::fromStdString(charge_.wattsText);
    }
    return line;
}

void LaptopChargeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, kOverflow);
    const LaptopGeometry geometry = laptopGeometry(width());
    paintLaptop(painter, geometry);
    paintScreenContent(painter, qRect(geometry.screen));
}

// The percentage line, the status line and the gauge, stacked 5 apart and centred on the screen.
void LaptopChargeView::paintScreenContent(QPainter& painter, const QRectF& screen) const {
    const QColor charge = qColor(chargeColor(charge_.state, charge_.percentage));
    const QFont numberFont = kitFont(35, KitWeight::semibold, true);
    const QFont percentFont = kitFont(14, KitWeight::semibold, true);
    const QFont statusFont = kitFont(11, KitWeight::medium, true);
    const QFontMetricsF numberMetrics(numberFont);
    const QFontMetricsF percentMetrics(percentFont);
    const QFontMetricsF statusMetrics(statusFont);
    const QString number = charge_.percentage ? QString::number(*charge_.percentage) : QStringLiteral("—");
    const QString percent = charge_.percentage ? QStringLiteral("%") : QString();
    const QString status = statusLine();
    const bool bolt = showsBolt(charge_.state);
    constexpr double kBoltSize = 12.0;
    constexpr double kGaugeHeight = 14.0;

    const double numberHeight = numberMetrics.ascent() + numberMetrics.descent();
    const double statusHeight = statusMetrics.height();
    const double stackHeight = numberHeight + 5 + statusHeight + 5 + kGaugeHeight;
    const QPointF centre(screen.center().x(), screen.center().y() + 2);
    double y = centre.y() - stackHeight / 2.0;

    const double lineWidth = numberMetrics.horizontalAdvance(number) + 3 + percentMetrics.horizontalAdvance(percent) +
                             (bolt ? 3 + 1 + kBoltSize : 0.0);
    double x = centre.x() - lineWidth / 2.0;
    const double baseline = y + numberMetrics.ascent();
    painter.setPen(charge);
    painter.setFont(numberFont);
    if (rollProgress_ < 1.0) {
        // Counting up: the old value leaves upwards and the new one comes in from below, within the line.
        painter.save();
        painter.setClipRect(QRectF(screen.left(), y, screen.width(), numberHeight));
        painter.setOpacity(1.0 - rollProgress_);
        painter.drawText(QPointF(x, baseline - rollProgress_ * numberHeight), QString::number(previousPercentage_));
        painter.setOpacity(rollProgress_);
        painter.drawText(QPointF(x, baseline + (1.0 - rollProgress_) * numberHeight), number);
        painter.restore();
    } else {
        painter.drawText(QPointF(x, baseline), number);
    }
    x += numberMetrics.horizontalAdvance(number) + 3;
    painter.setFont(percentFont);
    painter.drawText(QPointF(x, baseline), percent);
    x += percentMetrics.horizontalAdvance(percent);
    if (bolt) {
        const QImage image = symbolImage("bolt.fill", kBoltSize, qColor(OVColor::green), devicePixelRatioF());
        painter.save();
        painter.setOpacity(boltOpacity(boltPhase_));
        painter.drawImage(QRectF(x + 3 + 1, baseline - kBoltSize, kBoltSize, kBoltSize), image);
        painter.restore();
    }
    y += numberHeight + 5;

    const double contentWidth = screen.width() - 20;
    painter.setFont(statusFont);
    painter.setPen(qColor(kWhiteColor.opacity(0.74)));
    const QString shownStatus = statusMetrics.elidedText(status, Qt::ElideRight, contentWidth);
    painter.drawText(QRectF(centre.x() - contentWidth / 2.0, y, contentWidth, statusHeight), Qt::AlignCenter,
                     shownStatus);
    y += statusHeight + 5;

    const double gw = gaugeBodyWidth(screen.width());
    const double gaugeWidth = gw + 2 + 3;
    const QRectF body(centre.x() - gaugeWidth / 2.0, y, gw, kGaugeHeight);
    painter.fillPath(continuousRoundedRect(body, 4.2), qColor(kWhiteColor.opacity(0.06)));
    innerStroke(painter, body, 4.2, 1.2, kWhiteColor.opacity(0.38));
    if (charge_.percentage) {
        const double fillWidth = gaugeFillWidth(gw, static_cast<int>(std::lround(shownFillPercentage_)));
        painter.fillPath(continuousRoundedRect(QRectF(body.left() + 2.5, body.top() + 2.5, fillWidth, 9), 2.6), charge);
    }
    const QRectF nub(body.right() + 2, body.center().y() - 3.5, 3, 7);
    painter.fillPath(continuousRoundedRect(nub, 1.2), qColor(kWhiteColor.opacity(0.34)));
}

}  // namespace orv
