#include "UI/Kit/KeptSurfaceTiles.hpp"

#include "UI/Kit/RecentlyDrawnImages.hpp"

#include <QImage>
#include <QPaintEngine>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace orv {
namespace {

// A panel's or a window's background fits; anything larger is painted each time.
constexpr qsizetype kLargestTileBytes = qsizetype{4} << 20;
// Qt blends a run of 96 spans or more on its thread pool. Under a clip of several rectangles each row of the
// picture is a span per rectangle: bands this high keep every blend on the painting thread.
constexpr int kBandRows = 32;
// The few surfaces of the windows open at a time, at the sizes they had lately.
constexpr std::size_t kKeptBytes = std::size_t{16} << 20;
constexpr std::size_t kKeptTiles = 128;

struct TileKey {
    SurfaceLook look;
    QSize pixels;
    QPointF offset;
    double scale = 1;
    bool operator==(const TileKey&) const = default;
};

RecentlyDrawnImages<TileKey>& keptTiles() {
    static RecentlyDrawnImages<TileKey> tiles(kKeptBytes, kKeptTiles);
    return tiles;
}

QImage paintedTile(const TileKey& key, const QSizeF& size, const SurfacePainting& paint) {
    QImage image(key.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setTransform(QTransform(key.scale, 0, 0, key.scale, key.offset.x(), key.offset.y()));
    paint(painter, QRectF(QPointF(0, 0), size));
    return image;
}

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

bool drawKeptSurface(QPainter& painter, const QRectF& rect, const SurfaceLook& look, const SurfacePainting& paint) {
    const QTransform device = painter.deviceTransform();
    const bool plainScale = device.type() <= QTransform::TxScale && device.m11() == device.m22() && device.m11() > 0;
    if (!plainScale || painter.viewTransformEnabled() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || rect.isEmpty()) {
        return false;
    }
    const QRectF onDevice = device.mapRect(rect);
    // Antialiasing can touch the pixel just past an edge: the picture keeps one more on every side.
    const QPointF origin(std::floor(onDevice.left()) - 1, std::floor(onDevice.top()) - 1);
    TileKey key{look, {}, onDevice.topLeft() - origin, device.m11()};
    key.pixels = QSize(static_cast<int>(std::ceil(key.offset.x() + onDevice.width())) + 1,
                       static_cast<int>(std::ceil(key.offset.y() + onDevice.height())) + 1);
    if (qsizetype{key.pixels.width()} * key.pixels.height() * 4 > kLargestTileBytes) {
        return false;
    }
    const QImage* tile = keptTiles().find(key);
    if (tile == nullptr) {
        tile = &keptTiles().keep(key, paintedTile(key, rect.size(), paint));
    }
    // One device pixel to one pixel of the picture: Qt then copies it row by row instead of resampling it.
    painter.save();
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    const std::optional<QRectF> shown = drawnArea(painter);
    for (int top = 0; top < tile->height(); top += kBandRows) {
        const QRect band(0, top, tile->width(), std::min(kBandRows, tile->height() - top));
        if (!shown || shown->intersects(QRectF(band).translated(origin))) {
            painter.drawImage(origin + band.topLeft(), *tile, band);
        }
    }
    painter.restore();
    return true;
}

}  // namespace orv
