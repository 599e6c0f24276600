#include "UI/DockMirror/DockGlassBackground.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace orv {
namespace {

struct Glass {
    QColor top;
    QColor bottom;
    // The inner edge line, none when alpha is 0.
    QColor edge;
};

Glass glassOf(DockGlassMaterial material) {
    switch (material) {
        case DockGlassMaterial::label: return {QColor(252, 252, 252, 240), QColor(242, 242, 244, 235), QColor(0, 0, 0, 0)};
        case DockGlassMaterial::bar: break;
    }
    // The edge: the primary colour at 0.12.
    return {QColor(250, 250, 252, 205), QColor(228, 228, 234, 190), QColor(0, 0, 0, 31)};
}

}  // namespace

void paintDockGlass(QPainter& painter, const QRectF& box, double cornerRadius, DockGlassMaterial material,
                    double opacity) {
    if (opacity <= 0 || box.isEmpty()) {
        return;
    }
    const Glass glass = glassOf(material);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(painter.opacity() * std::min(opacity, 1.0));
    QLinearGradient sheen(box.topLeft(), box.bottomLeft());
    sheen.setColorAt(0, glass.top);
    sheen.setColorAt(1, glass.bottom);
    QPainterPath outline;
    outline.addRoundedRect(box, cornerRadius, cornerRadius);
    painter.fillPath(outline, sheen);
    if (glass.edge.alpha() > 0) {
        // A line 1 point wide inside the edge.
        const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(glass.edge, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(inner, cornerRadius - 0.5, cornerRadius - 0.5);
    }
    painter.restore();
}

}  // namespace orv
