#pragma once

#include "UI/Kit/OVColor.hpp"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace orv {

class LocalizedBundle;

// An application's rounded tile with the first character of its name; a border unless `plain`.
QWidget* applicationTile(const std::string& name, const KitColor& color, bool plain = false);
// The tile, the application's name and under it the identifier.
QWidget* applicationCell(const std::string& bundle);
// The trash button at a row's end; `help` is English, none for no tooltip.
QWidget* removeButton(const LocalizedBundle& texts, const std::optional<std::string>& help, bool enabled,
                      std::function<void()> action);

}  // namespace orv
