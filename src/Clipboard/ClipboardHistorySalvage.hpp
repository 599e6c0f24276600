#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace orv {

// The text of every whole element of a history file's list of items, found in a file that does not parse:
// cut short by a full disk or a truncated copy, or broken in places. The list is that of the archive
// ({"items": [...]}) or the bare list of older files. An element is whole when its brackets and strings close
// before the text ends or stops making sense; it may still fail to parse or decode. The scan keeps no stack,
// so no nesting in the file takes it deeper. None when the text never reaches a list of items.
std::optional<std::vector<std::string_view>> wholeHistoryItemTexts(std::string_view text);

}  // namespace orv
