#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Filters the history by a query: keeps the items, in their order, whose title, subtitle, plain text or
// recognised text contains it, trimmed and compared without letter case. Inner spaces of the query must
// match too; a blank query keeps every item.
//
// A full history holds tens of megabytes of text, nearly all of it ASCII, which is searched where it lies, its
// letters compared in either case: no copy of it is kept. Only texts beyond ASCII are lower-cased whole,
// once, since that mapping is slow; those copies are kept until the item's text changes.
class ClipboardHistorySearch {
public:
    std::vector<ClipboardHistoryItem> filtered(const std::vector<ClipboardHistoryItem>& items, std::string_view query);

    // The same filter over items that stay where they are, without copying them. Until `historyChanged()` the
    // items must be the same as at the last call: their lower-cased texts and earlier answers are trusted, so
    // that a query that grows searches only what the shorter one matched, and one typed before is not searched
    // again.
    std::vector<const ClipboardHistoryItem*> matching(const std::vector<const ClipboardHistoryItem*>& items,
                                                      std::string_view query);
    // The items may have new texts: each lower-cased one is checked against its item once more.
    void historyChanged();

private:
    // A text beyond ASCII lower-cased, and what tells whether the item still says the same.
    struct LoweredText {
        std::size_t sourceSize = 0;
        std::size_t sourceHash = 0;
        std::string lowered;
    };
    struct ItemTexts {
        std::array<std::optional<LoweredText>, 4> fields;
        // Texts read to their end and found to be ASCII, until the history changes.
        std::array<bool, 4> knownAscii{};
        bool checked = true;
    };
    // Drops the lower-cased texts whose item says something else now.
    static void forgetChangedTexts(const ClipboardHistoryItem& item, ItemTexts& texts);
    bool matches(const ClipboardHistoryItem& item, ItemTexts& texts, const std::string& loweredQuery);

    std::map<Uuid, ItemTexts> lowered_;
    // The queries searched since the history last changed and the items each matched. A query containing the
    // last one can only match among its matches.
    std::map<std::string, std::set<Uuid>> answers_;
    std::string lastQuery_;
};

}  // namespace orv
