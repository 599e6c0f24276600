#include "UI/Kit/KeptPictures.hpp"

#include <QPaintEngine>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

// Qt blends a run of 96 spans or more on its thread pool. Under a clip of several rectangles each row of the
// picture is a span per rectangle: bands this high keep every blend on the painting thread.
constexpr int kBandRows = 32;

// Where the painter, its transformation taken to device pixels, can still draw; none where it is not restricted.
// A widget repainting a small part of a window, as a field taking a keystroke does, is restricted to that part:
// the bands of a window's surface wholly outside it would be drawn to no pixel.
std::optional<QRectF> drawnArea(const QPainter& painter) {
    std::optional<QRectF> area;
    if (const QRegion system = painter.paintEngine()->systemClip(); !system.isEmpty()) {
        area = QRectF(system.boundingRect());
    }
    if (painter.hasClipping()) {
        area = area ? *area & painter.clipBoundingRect() : painter.clipBoundingRect();
    }
    return area;
}

}  // namespace

std::optional<PicturePlacement> picturePlacement(const QPainter& painter, const QRectF& rect, qsizetype largestBytes) {
    const QTransform device = painter.deviceTransform();
    const bool plainScale = device.type() <= QTransform::TxScale && device.m11() == device.m22() && device.m11() > 0;
    if (!plainScale || painter.viewTransformEnabled() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || rect.isEmpty()) {
        return std::nullopt;
    }
    const QRectF onDevice = device.mapRect(rect);
    // Antialiasing can touch the pixel just past an edge: the picture keeps one more on every side.
    PicturePlacement placement;
    placement.origin = QPointF(std::floor(onDevice.left()) - 1, std::floor(onDevice.top()) - 1);
    placement.offset = onDevice.topLeft() - placement.origin;
    placement.scale = device.m11();
    placement.pixels = QSize(static_cast<int>(std::ceil(placement.offset.x() + onDevice.width())) + 1,
                             static_cast<int>(std::ceil(placement.offset.y() + onDevice.height())) + 1);
    if (qsizetype{placement.pixels.width()} * placement.pixels.height() * 4 > largestBytes) {
        return std::nullopt;
    }
    return placement;
}

QImage paintedPicture(const PicturePlacement& placement, const QSizeF& size, const QColor& underneath,
                      const PicturePainting& paint) {
    QImage image(placement.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(underneath);
    QPainter painter(&image);
    painter.setTransform(QTransform(placement.scale, 0, 0, placement.scale, placement.offset.x(),
                                    placement.offset.y()));
    paint(painter, QRectF(QPointF(0, 0), size));
    return image;
}

void drawPicture(QPainter& painter, const QImage& picture, const QPointF& origin) {
    painter.save();
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    const std::optional<QRectF> shown = drawnArea(painter);
    for (int top = 0; top < picture.height(); top += kBandRows) {
        const QRect band(0, top, picture.width(), std::min(kBandRows, picture.height() - top));
        if (!shown || shown->intersects(QRectF(band).translated(origin))) {
            painter.drawImage(origin + band.topLeft(), picture, band);
        }
    }
    painter.restore();
}

}  // namespace orv
