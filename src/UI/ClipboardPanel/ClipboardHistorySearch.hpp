#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"

#include <array>
#include <map>
#include <optional>
#include <set>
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

    // The same filter over items that stay where they are, without copying them. Until `historyChanged()` the
    // items must be the same as at the last call: their remembered texts and the last matches are trusted, so
    // a keystroke compares no long text, and a query that grows searches only what the shorter one matched.
    std::vector<const ClipboardHistoryItem*> matching(const std::vector<const ClipboardHistoryItem*>& items,
                                                      std::string_view query);
    // The items may have new texts: each is compared with what was remembered of it once more.
    void historyChanged();

private:
    using Texts = std::array<std::optional<std::string>, 4>;
    struct LoweredTexts {
        Texts source;
        Texts lowered;
        bool checked = true;
    };
    const Texts& loweredTexts(const ClipboardHistoryItem& item, std::map<Uuid, LoweredTexts>& seen);

    std::map<Uuid, LoweredTexts> lowered_;
    // The last query and the items it matched: a query that contains it can only match among those, so typing
    // on searches the few items still listed rather than the whole history.
    struct LastSearch {
        std::string query;
        std::set<Uuid> matched;
    };
    std::optional<LastSearch> last_;
};

}  // namespace orv
