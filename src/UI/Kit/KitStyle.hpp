#pragma once

#include "UI/Kit/Binding.hpp"
#include "UI/Kit/OVColor.hpp"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRegion>
#include <QRectF>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace orv {

class LocalizedBundle;

// There is no reduce-motion setting on this desktop; this one switch turns every kit animation into an
// immediate change.
inline constexpr bool kReduceMotion = false;

QColor qColor(const KitColor& color);

enum class KitWeight { regular, medium, semibold, bold };

// The kit's fixed fonts: sizes in points, one point being one device-independent pixel. `monospaced` is the
// monospaced design used by badges, section titles and key caps.
QFont kitFont(double points, KitWeight weight, bool monospaced = false, double tracking = 0.0);

// An interface text from the window's bundle, the English text being the key and the fallback.
QString kitText(const LocalizedBundle& texts, std::string_view english);

// The options' English labels, looked up in the window's bundle.
template <class T>
std::vector<QString> optionLabels(const LocalizedBundle& texts, const std::vector<OVOption<T>>& options) {
    std::vector<QString> labels;
    labels.reserve(options.size());
    for (const OVOption<T>& option : options) {
        labels.push_back(kitText(texts, option.label));
    }
    return labels;
}

// A rounded rectangle whose corners ease into the straight edges instead of meeting them with a circular
// arc: the curve starts further out and bends more gently, which is the look the kit is drawn in.
QPainterPath continuousRoundedRect(const QRectF& rect, double radius);

enum class KitBorder { solid, dashed };

// A bordered surface: the fill, then a 0.5-point border laid inside the edge, both within the rounded shape.
void paintSurface(QPainter& painter, const QRectF& rect, double radius, const KitColor& fillColor,
                  const KitColor& borderColor, KitBorder border = KitBorder::solid);
// Where a surface's border, painted over `rect`, can touch a pixel: along the edges, and at each corner as far
// as its curve reaches.
QRegion surfaceBorderReach(const QRect& rect, double radius);

}  // namespace orv
