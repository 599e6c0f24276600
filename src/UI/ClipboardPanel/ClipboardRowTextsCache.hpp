#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"

#include <cstddef>
#include <map>
#include <set>
#include <vector>

namespace orv {

// Drops what a map keeps by item for the items no longer in the history.
template <class Value>
void forgetItemsNotIn(std::map<Uuid, Value>& kept, const std::vector<ClipboardHistoryItem>& items) {
    std::set<Uuid> present;
    for (const ClipboardHistoryItem& item : items) {
        present.insert(item.id);
    }
    std::erase_if(kept, [&present](const auto& entry) { return !present.contains(entry.first); });
}

// The texts a row draws, worked out once for an item at a width and kept while the texts they come from stay
// the same. Fitting a title to its lines and cutting the details to their room measures the texts many times
// over, which a keystroke that lists other items would otherwise do for every row in view.
template <class Texts>
class ClipboardRowTextsCache {
public:
    // The texts kept for the item at this width from the same `source` (a digest of what they are made
    // from), else what `workOut()` gives, kept from then on.
    template <class WorkOut>
    const Texts& texts(const Uuid& id, std::size_t source, int width, WorkOut&& workOut) {
        auto found = kept_.find(id);
        if (found == kept_.end()) {
            found = kept_.emplace(id, Kept{source, width, workOut()}).first;
        } else if (found->second.source != source || found->second.width != width) {
            found->second = Kept{source, width, workOut()};
        }
        return found->second.texts;
    }

    // Forgets the items that have left the history.
    void keepOnly(const std::vector<ClipboardHistoryItem>& items) { forgetItemsNotIn(kept_, items); }

private:
    struct Kept {
        std::size_t source = 0;
        int width = 0;
        Texts texts;
    };
    std::map<Uuid, Kept> kept_;
};

}  // namespace orv
