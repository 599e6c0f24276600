#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "UI/ClipboardPanel/LongTextIndex.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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
    // Learns, about `budgetBytes` of text at a time, what the long texts of the items of the next search hold, so
    // that a query one lacks passes it over unread, and lower-cases those beyond ASCII. True while some is left.
    bool prepare(const std::vector<const ClipboardHistoryItem*>& items, std::size_t budgetBytes);

private:
    // Where a query was first found in an item: in which of its texts, at which byte, whether of the lower-cased
    // copy or of the text itself, and, for the latter, whether every byte before it is ASCII. A query that
    // contains it can start no earlier in that text, and is in none of the texts before it.
    struct Found {
        std::size_t field = 0;
        std::size_t at = 0;
        bool inLowered = false;
        bool asciiBefore = false;
    };
    // A text beyond ASCII lower-cased, and what tells whether the item still says the same. A long one is
    // lower-cased while the panel waits, a piece at a time, and is of use once that reaches its end.
    struct LoweredText {
        std::size_t sourceSize = 0;
        std::size_t sourceHash = 0;
        std::string lowered;
        // The bytes of the text lower-cased so far.
        std::size_t loweredUpTo = 0;

        bool complete() const { return loweredUpTo == sourceSize; }
    };
    // What a long text holds, learnt a range at a time, and what tells whether the item still says the same. It
    // is of the lower-cased copy when the text has one, of the text itself only when that is ASCII, and of use
    // once complete.
    struct IndexedText {
        std::size_t sourceSize = 0;
        std::size_t sourceStamp = 0;
        bool fromLowered = false;
        std::size_t learntUpTo = 0;
        std::size_t learntBytes = 0;
        // None once the text is found beyond ASCII: it waits for its lower-cased copy. Kept apart, being kilobytes:
        // what is kept of every item is made anew at a search after the history changed.
        std::unique_ptr<LongTextIndex> index;

        // Whether it tells of the text as the search reads it now.
        bool usable(bool searchedLowered) const {
            return index && fromLowered == searchedLowered && learntUpTo == learntBytes;
        }
    };
    struct ItemTexts {
        std::array<std::optional<LoweredText>, 4> fields;
        std::array<std::optional<IndexedText>, 4> indexes;
        // Texts read to their end and found to be ASCII, until the history changes.
        std::array<bool, 4> knownAscii{};
        bool checked = true;
        // The search that last listed the item.
        std::uint64_t lastSearch = 0;
    };
    static bool holdsAnything(const ItemTexts& texts);
    // Drops the lower-cased texts, and what was learnt of texts, whose item says something else now.
    static void forgetChangedTexts(const ClipboardHistoryItem& item, ItemTexts& texts);
    // Learns one more range of the item's text, or lower-cases one more piece of it; the part of the budget taken.
    static std::size_t learnText(const ClipboardHistoryItem& item, ItemTexts& texts, std::size_t field,
                                 std::size_t budgetBytes);
    // Where the query is first found in the item, when it is. `shorter` is where a query it contains, `offset`
    // bytes into it, was found.
    std::optional<Found> find(const ClipboardHistoryItem& item, ItemTexts& texts, const std::string& loweredQuery,
                              const Found* shorter, std::size_t offset);

    std::map<Uuid, ItemTexts> lowered_;
    std::uint64_t searches_ = 0;
    // Whether `lowered_` may hold items the history no longer has.
    bool itemsMayBeGone_ = false;
    // The queries searched since the history last changed and where each was found in the items it matched. A
    // query containing the last one can only match among its matches, from where it was found.
    std::map<std::string, std::map<Uuid, Found>> answers_;
    std::string lastQuery_;
};

}  // namespace orv
