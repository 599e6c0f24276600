#pragma once

#include "Support/Signal.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryItemRow.hpp"
#include "UI/ClipboardPanel/ClipboardHistorySearch.hpp"
#include "UI/ClipboardPanel/ClipboardPanelHistory.hpp"
#include "UI/ClipboardPanel/ClipboardPreviewCache.hpp"
#include "UI/ClipboardPanel/ClipboardRowHeights.hpp"
#include "UI/ClipboardPanel/ClipboardRowTextsCache.hpp"
#include "UI/Kit/KeptPictures.hpp"

namespace orv {

// What the panel keeps from one opening to the next, so that neither opening it nor the first letter typed
// decodes the previews, lower-cases the history's texts or measures and fits its rows' texts again. It follows the history while the panel is
// closed too: an opening after no change trusts every lower-cased text it kept, rather than comparing each
// long text with its item once more.
class ClipboardPanelCaches {
public:
    // The history outlives the caches.
    explicit ClipboardPanelCaches(ClipboardPanelHistory& history)
        : historyChanges_(history.subscribe([this, &history] {
              search.historyChanged();
              rowHeights.keepOnly(history.items());
              rowTexts.keepOnly(history.items());
          })) {}
    ClipboardPanelCaches(const ClipboardPanelCaches&) = delete;
    ClipboardPanelCaches& operator=(const ClipboardPanelCaches&) = delete;

    ClipboardPreviewCache previews;
    ClipboardHistorySearch search;
    ClipboardRowHeights rowHeights;
    ClipboardRowTextsCache<ClipboardRowTexts> rowTexts;
    // The rows lately drawn, as painted: a list whose rows moved or came back, as a search's do at every letter,
    // draws them by copying. A few screens of rows.
    KeptPictures<ClipboardRowLook> rowPictures{std::size_t{4} << 20, 64};

private:
    Subscription historyChanges_;
};

}  // namespace orv
