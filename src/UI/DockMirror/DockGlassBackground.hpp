#pragma once

#include <QRectF>

class QPainter;

namespace orv {

// The two glass surfaces of a Dock copy: the bar's, and the hover label's, which is lighter and more opaque.
enum class DockGlassMaterial { bar, label };

// A translucent rounded surface in place of the blurred glass the system draws behind a Dock: this desktop
// blurs nothing behind a window, so a frosted light fill with a soft sheen stands in, and the bar's edge gets
// a thin inner line. `opacity` fades the whole surface and nothing drawn on it.
void paintDockGlass(QPainter& painter, const QRectF& box, double cornerRadius, DockGlassMaterial material,
                    double opacity);

}  // namespace orv
