#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class LocalizedBundle;

// The texts a history row speaks and shows besides the item's own title and subtitle.
namespace ClipboardItemText {

// The kind as shown and looked up: "Text", "Image", "File" or "Other".
std::string kindName(ClipboardHistoryKind kind);

// Every run of whitespace becomes one space, without any at either end; none when nothing is left. Longer
// than `limit` characters (limit 2 or more), it is cut to limit - 1 characters and an ellipsis.
std::optional<std::string> compactedText(std::string_view text, int limit);

// What a screen reader says for the item: its kind, then its title (unless it only repeats the kind), its
// subtitle and any recognised text, each compacted.
std::string accessibilitySummary(const ClipboardHistoryItem& item, const LocalizedBundle& texts);

// Said when the keyboard moves the selection: the 1-based position among `count` listed items and the summary.
std::string selectionAnnouncement(const ClipboardHistoryItem& item, std::size_t position, std::size_t count,
                                  const LocalizedBundle& texts);

}  // namespace ClipboardItemText

}  // namespace orv
