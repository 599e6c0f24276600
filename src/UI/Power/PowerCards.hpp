#pragma once

#include "Power/ChargerAdvice.hpp"
#include "Power/PowerSnapshot.hpp"

#include <string>

class QWidget;

namespace orv {

class LocalizedBundle;

// The Power page's blocks below the drawing, each built anew from one reading.

// Four estimates side by side on a card.
QWidget* estimatesCard(const PowerSnapshot& snapshot, const LocalizedBundle& texts, const std::string& separator);
// The charger advice: its symbol, title, badge, explanation and the wattages that are known.
QWidget* powerSourceCard(const ChargerAdvice& advice, const LocalizedBundle& texts);
// The readings the battery gives, one row each.
QWidget* powerDetailCard(const PowerSnapshot& snapshot, const LocalizedBundle& texts, const std::string& separator);

}  // namespace orv
