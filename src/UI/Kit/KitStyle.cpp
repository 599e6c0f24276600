#include "UI/Kit/KitStyle.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "UI/Kit/KeptSurfaceTiles.hpp"

#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr double kBorderWidth = 0.5;
// How much further out than the radius a corner's curve starts.
constexpr double kCornerExtent = 1.28;

// Qt turns point sizes into pixels at the screen's logical resolution; the kit's points are pixels.
double pointsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return 72.0 / (dpi > 0.0 ? dpi : 96.0);
}

QFont::Weight qtWeight(KitWeight weight) {
    switch (weight) {
    case KitWeight::regular: return QFont::Normal;
    case KitWeight::medium: return QFont::Medium;
    case KitWeight::semibold: return QFont::DemiBold;
    case KitWeight::bold: return QFont::Bold;
    }
    return QFont::Normal;
}

void paintSurfaceDirectly(QPainter& painter, const QRectF& rect, double radius, const QColor& fill, const QColor& edge,
                          KitBorder border) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = continuousRoundedRect(rect, radius);
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.fillPath(shape, fill);
    QPen pen(edge, kBorderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    if (border == KitBorder::dashed) {
        // Dash lengths are in points; Qt counts them in pen widths.
        pen.setDashPattern({4.0 / kBorderWidth, 3.0 / kBorderWidth});
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double inset = kBorderWidth / 2.0;
    painter.drawPath(continuousRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius - inset));
    painter.restore();
}

}  // namespace

QColor qColor(const KitColor& color) {
    QColor result(color.red, color.green, color.blue);
    result.setAlphaF(static_cast<float>(std::clamp(color.alpha, 0.0, 1.0)));
    return result;
}

QFont kitFont(double points, KitWeight weight, bool monospaced, double tracking) {
    QFont font(monospaced ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    font.setStyleHint(monospaced ? QFont::Monospace : QFont::SansSerif);
    font.setPointSizeF(points * pointsPerPixel());
    font.setWeight(qtWeight(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

QString kitText(const LocalizedBundle& texts, std::string_view english) {
    return QString::fromStdString(texts.localizedString(english, english));
}

QPainterPath continuousRoundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    const double extent = std::min({radius * kCornerExtent, rect.width() / 2.0, rect.height() / 2.0});
    if (extent <= 0.0) {
        path.addRect(rect);
        return path;
    }
    // Control points close to the corner keep the curve flat where it leaves each edge.
    const double control = extent * 0.1;
    const double left = rect.left();
    const double top = rect.top();
    const double right = rect.right();
    const double bottom = rect.bottom();
    path.moveTo(left + extent, top);
    path.lineTo(right - extent, top);
    path.cubicTo(right - control, top, right, top + control, right, top + extent);
    path.lineTo(right, bottom - extent);
    path.cubicTo(right, bottom - control, right - control, bottom, right - extent, bottom);
    path.lineTo(left + extent, bottom);
    path.cubicTo(left + control, bottom, left, bottom - control, left, bottom - extent);
    path.lineTo(left, top + extent);
    path.cubicTo(left, top + control, left + control, top, left + extent, top);
    path.closeSubpath();
    return path;
}

void paintSurface(QPainter& painter, const QRectF& rect, double radius, const KitColor& fillColor,
                  const KitColor& borderColor, KitBorder border) {
    const QColor fill = qColor(fillColor);
    const QColor edge = qColor(borderColor);
    const auto paint = [&](QPainter& onto, const QRectF& shape) {
        paintSurfaceDirectly(onto, shape, radius, fill, edge, border);
    };
    if (!drawKeptSurface(painter, rect, {radius, fill.rgba(), edge.rgba(), border == KitBorder::dashed}, paint)) {
        paint(painter, rect);
    }
}

QRegion surfaceBorderReach(const QRect& rect, double radius) {
    // A pixel more than the line on each side, for the antialiased edge of a line off the pixel grid.
    const int edge = static_cast<int>(std::ceil(kBorderWidth)) + 1;
    const int corner = std::max(edge, static_cast<int>(std::ceil(radius * kCornerExtent)) + 1);
    QRegion reach = QRegion(rect) - QRegion(rect.adjusted(edge, edge, -edge, -edge));
    const QSize cornerSize(corner, corner);
    reach += QRect(rect.topLeft(), cornerSize);
    reach += QRect(QPoint(rect.right() - corner + 1, rect.top()), cornerSize);
    reach += QRect(QPoint(rect.left(), rect.bottom() - corner + 1), cornerSize);
    reach += QRect(QPoint(rect.right() - corner + 1, rect.bottom() - corner + 1), cornerSize);
    return reach & rect;
}

}  // namespace orv
