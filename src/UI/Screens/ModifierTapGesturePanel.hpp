#pragma once

#include "Settings/LayoutSwitchTrigger.hpp"

#include <QWidget>

namespace orv {

class LocalizedBundle;

// The one, two and three tap gestures of the tap key, each cell with the key's cap and its count; a short
// card instead while the tap key is off. It only describes the gestures.
class ModifierTapGesturePanel : public QWidget {
public:
    ModifierTapGesturePanel(const LocalizedBundle& texts, LayoutSwitchTrigger trigger, QWidget* parent = nullptr);
};

}  // namespace orv
