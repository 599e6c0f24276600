#include "UI/Kit/KeptSurfaceTiles.hpp"

#include "UI/Kit/KeptPictures.hpp"

#include <cstddef>

namespace orv {
namespace {

// A panel's or a window's background fits; anything larger is painted each time.
constexpr qsizetype kLargestTileBytes = qsizetype{4} << 20;
// The few surfaces of the windows open at a time, at the sizes they had lately.
constexpr std::size_t kKeptBytes = std::size_t{16} << 20;
constexpr std::size_t kKeptTiles = 128;

KeptPictures<SurfaceLook>& keptTiles() {
    static KeptPictures<SurfaceLook> tiles(kKeptBytes, kKeptTiles);
    return tiles;
}

}  // namespace

bool drawKeptSurface(QPainter& painter, const QRectF& rect, const SurfaceLook& look, const PicturePainting& paint) {
    return drawKeptPicture(painter, rect, look, keptTiles(), paint, kLargestTileBytes);
}

}  // namespace orv
