#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"

#include <string_view>
#include <vector>

namespace orv {

// The items, in their order, whose title, subtitle, plain text or recognised text contains the query, trimmed
// and compared without letter case. Inner spaces of the query must match too; a blank query keeps every item.
std::vector<ClipboardHistoryItem> filteredHistoryItems(const std::vector<ClipboardHistoryItem>& items,
                                                       std::string_view query);

}  // namespace orv
