#pragma once

#include <QColor>
#include <QIcon>

#include <string_view>

namespace orv {

// A status menu symbol, 16 points square; a null icon when the program has no image of that name, so that
// the item goes without one rather than with a stand-in glyph.
QIcon menuSymbolIcon(std::string_view name, const QColor& color);

}  // namespace orv
