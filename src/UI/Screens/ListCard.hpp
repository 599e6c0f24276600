#pragma once

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace orv {

class LocalizedBundle;

// One column of a list card: an English caption ("" for none), a width (none for the column that takes
// the remaining width) and which edge its content keeps to.
struct TableColumn {
    std::string caption;
    std::optional<int> width;
    bool trailing = false;
};

// A line of cells at the columns' widths, with the rows' side insets and this much space above and below.
QWidget* tableRow(const std::vector<TableColumn>& columns, const std::vector<QWidget*>& cells, int vertical = 8);

// A card with the column captions over the rows, a hairline between each two, or the empty text (English)
// below the captions when there are no rows.
QWidget* listCard(const LocalizedBundle& texts, const std::vector<TableColumn>& columns,
                  const std::vector<QWidget*>& rows, const std::optional<std::string>& emptyText = std::nullopt);

}  // namespace orv
