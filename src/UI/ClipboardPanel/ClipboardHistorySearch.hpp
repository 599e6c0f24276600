#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Filters the history by a query: keeps the items, in their order, whose title, subtitle, plain text or
// recognised text contains it, trimmed and compared without letter case. Inner spaces of the query must
// match too; a blank query keeps every item. It remembers the lower-cased texts of the items it has seen, so
// that typing does not lower-case a full history of long texts again at every keystroke.
class ClipboardHistorySearch {
public:
    std::vector<ClipboardHistoryItem> filtered(const std::vector<ClipboardHistoryItem>& items, std::string_view query);

private:
    using Texts = std::array<std::optional<std::string>, 4>;
    struct LoweredTexts {
        Texts source;
        Texts lowered;
    };
    const Texts& loweredTexts(const ClipboardHistoryItem& item, std::map<Uuid, LoweredTexts>& seen);

    std::map<Uuid, LoweredTexts> lowered_;
};

}  // namespace orv
