#pragma once

#include "UI/Kit/RecentlyDrawnImages.hpp"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <functional>
#include <optional>

namespace orv {

// Paints something at the origin of a painter, within the size of `shape`.
using PicturePainting = std::function<void(QPainter& painter, const QRectF& shape)>;

// A kept picture: what it shows, its size in device pixels, where within a device pixel it starts, and its scale.
template <class Look>
struct KeptPictureKey {
    Look look;
    QSize pixels;
    QPointF offset;
    double scale = 1;
    bool operator==(const KeptPictureKey&) const = default;
};

template <class Look>
using KeptPictures = RecentlyDrawnImages<KeptPictureKey<Look>>;

// Where a picture of `rect` lands on the painter's device; none where the painter's state would make a picture
// differ from a painting (a rotation, an opacity, another composition mode) or it would take more than
// `largestBytes`.
struct PicturePlacement {
    QPointF origin;
    QSize pixels;
    QPointF offset;
    double scale = 1;
};
std::optional<PicturePlacement> picturePlacement(const QPainter& painter, const QRectF& rect, qsizetype largestBytes);
// The picture painted at its placement, over `underneath`.
QImage paintedPicture(const PicturePlacement& placement, const QSizeF& size, const QColor& underneath,
                      const PicturePainting& paint);
// Copies the picture to its place, one device pixel to one pixel of it, skipping what the painter cannot reach.
void drawPicture(QPainter& painter, const QImage& picture, const QPointF& origin);

// Draws what `paint` paints within `rect` from a picture of it kept from its first painting, made once per look,
// size, scale and place within a device pixel, so that what is drawn is what painting it there would give. The
// picture is painted over `underneath`, which must be what lies under `rect` and a pixel around it when it is not
// transparent. False, drawing nothing, where no picture can stand in for the painting: the caller then paints.
template <class Look>
bool drawKeptPicture(QPainter& painter, const QRectF& rect, const Look& look, KeptPictures<Look>& kept,
                     const PicturePainting& paint, qsizetype largestBytes, const QColor& underneath = Qt::transparent) {
    const std::optional<PicturePlacement> placement = picturePlacement(painter, rect, largestBytes);
    if (!placement) {
        return false;
    }
    KeptPictureKey<Look> key{look, placement->pixels, placement->offset, placement->scale};
    const QImage* picture = kept.find(key);
    if (picture == nullptr) {
        picture = &kept.keep(std::move(key), paintedPicture(*placement, rect.size(), underneath, paint));
    }
    drawPicture(painter, *picture, placement->origin);
    return true;
}

}  // namespace orv
