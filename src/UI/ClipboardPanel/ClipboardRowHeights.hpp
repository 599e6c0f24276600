#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace orv {

// Each item's row height at the widths it was measured at, for the title it had. Measuring a row wraps its
// title, so the list asks here first: neither a keystroke nor a new opening of the panel measures the rows of
// items it has seen already. The list lays its rows out at two widths, with and without its scroll bar, so a
// few widths are kept per item.
class ClipboardRowHeights {
public:
    // The height kept for the item at this width, else what `measure()` gives, kept from then on.
    template <class Measure>
    int height(const ClipboardHistoryItem& item, int width, Measure&& measure) {
        Measured& measured = heights_[item.id];
        if (measured.title != item.title) {
            measured = {item.title, {}};
        }
        const auto known = std::ranges::find(measured.heights, width, &WidthHeight::width);
        if (known != measured.heights.end()) {
            return known->height;
        }
        if (measured.heights.size() == kWidthsPerItem) {
            measured.heights.erase(measured.heights.begin());
        }
        measured.heights.push_back({width, measure()});
        return measured.heights.back().height;
    }

    // Forgets the items that have left the history.
    void keepOnly(const std::vector<ClipboardHistoryItem>& items);

private:
    static constexpr std::size_t kWidthsPerItem = 3;
    struct WidthHeight {
        int width = 0;
        int height = 0;
    };
    struct Measured {
        std::string title;
        std::vector<WidthHeight> heights;
    };
    std::map<Uuid, Measured> heights_;
};

}  // namespace orv
