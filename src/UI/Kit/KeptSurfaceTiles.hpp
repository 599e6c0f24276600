#pragma once

#include "UI/Kit/KeptPictures.hpp"

#include <QPainter>
#include <QRectF>
#include <QRgb>

namespace orv {

// What a surface looks like, apart from its size and place.
struct SurfaceLook {
    double radius = 0;
    QRgb fill = 0;
    QRgb border = 0;
    bool dashedBorder = false;
    bool operator==(const SurfaceLook&) const = default;
};

// Draws a surface from a picture of it kept from its first painting, made once per look, size, scale and place
// within a device pixel, so that what is drawn is what painting it there would give.
//
// Rasterising a tall antialiased shape, Qt splits the blending across its thread pool and waits for the pool.
// On a busy machine each of those waits can last a whole scheduling slice, many times a frame; copying a kept
// picture makes no such wait and costs less besides.
//
// False, drawing nothing, when the painter's state would make the picture differ from a painting (a rotation,
// an opacity, another composition mode) or the surface is too large to keep: the caller then paints it.
bool drawKeptSurface(QPainter& painter, const QRectF& rect, const SurfaceLook& look, const PicturePainting& paint);

}  // namespace orv
