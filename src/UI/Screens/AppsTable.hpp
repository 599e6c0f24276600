#pragma once

#include "UI/Kit/OVColor.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace orv {

class LocalizedBundle;

// One column of an Apps page table: an English caption ("" for none) and a width, none for the column that
// takes the remaining width.
struct TableColumn {
    std::string caption;
    std::optional<int> width;
    bool trailing = false;
};

// A card with the column captions over the rows, a hairline between each two, or the empty text below the
// captions when there are no rows. Each row holds one cell per column.
QWidget* appsTable(const LocalizedBundle& texts, const std::vector<TableColumn>& columns,
                   const std::vector<std::vector<QWidget*>>& rows, const std::string& emptyText);

// An application's rounded tile with the first character of its name; a border unless `plain`.
QWidget* applicationTile(const std::string& name, const KitColor& color, bool plain = false);
// The tile, the application's name and under it the identifier.
QWidget* applicationCell(const std::string& bundle);
// The trash button at a row's end; `help` is English, none for no tooltip.
QWidget* removeButton(const LocalizedBundle& texts, const std::optional<std::string>& help, bool enabled,
                      std::function<void()> action);

}  // namespace orv
