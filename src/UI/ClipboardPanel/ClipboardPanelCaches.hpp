#pragma once

#include "UI/ClipboardPanel/ClipboardHistorySearch.hpp"
#include "UI/ClipboardPanel/ClipboardPreviewCache.hpp"

namespace orv {

// What the panel keeps from one opening to the next, so that neither opening it nor the first letter typed
// decodes the previews or lower-cases the history's texts again.
struct ClipboardPanelCaches {
    ClipboardPreviewCache previews;
    ClipboardHistorySearch search;
};

}  // namespace orv
