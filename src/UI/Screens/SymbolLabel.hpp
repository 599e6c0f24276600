#pragma once

#include "UI/Kit/OVColor.hpp"

#include <string_view>

class QLabel;
class QPixmap;

namespace orv {

// A symbol drawn for the label's screen, in one colour in a square `points` wide.
QPixmap symbolPixmap(const QLabel& label, std::string_view name, double points, const KitColor& color);
// A label showing just the symbol.
QLabel* symbolLabel(std::string_view name, double points, const KitColor& color);

}  // namespace orv
