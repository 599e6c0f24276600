#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>

#include <string_view>

namespace orv {

// The program's own symbol set, found by symbol name ("keyboard", "chevron.down") among the "icons"
// resources. An unknown name gives a plain rounded-square glyph, so a missing image never leaves a hole.
QIcon symbolIcon(std::string_view name);

// Whether the set has a readable image of that name; without one the glyph above stands in.
bool hasSymbolImage(std::string_view name);

// The symbol drawn in one colour in a square `points` wide, for painting inside kit components.
QImage symbolImage(std::string_view name, double points, const QColor& color, double devicePixelRatio);

}  // namespace orv
