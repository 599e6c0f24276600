#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Support/Signal.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv {

// The history panel's selected item and search text. It outlives the panel's views: the panel resets both at
// every opening. Main thread only.
class ClipboardHistoryPanelSelection {
public:
    Observable<std::optional<Uuid>> selectedID;
    Observable<std::string> searchQuery;

    // Keeps a listed selection, else selects the first item, or nothing in an empty list. Always publishes.
    void reconcile(const std::vector<ClipboardHistoryItem>& items);
    // Moves by `offset` rows, stopping at either end; from no listed selection it selects the first item.
    void moveSelection(int offset, const std::vector<ClipboardHistoryItem>& items);
    // Reconciles first, so that Return always pastes what is shown as selected.
    std::optional<ClipboardHistoryItem> selectedItem(const std::vector<ClipboardHistoryItem>& items);

    // The same over items listed where they are kept, which a keystroke must not copy.
    void reconcileListed(const std::vector<const ClipboardHistoryItem*>& items);
    void moveSelectionInListed(int offset, const std::vector<const ClipboardHistoryItem*>& items);
    std::optional<ClipboardHistoryItem> selectedListedItem(const std::vector<const ClipboardHistoryItem*>& items);
};

// The item to select when the panel opens: the preferred one when listed, else the newest unpinned copy (not
// the most recently used), else the first item.
std::optional<Uuid> defaultSelectionID(const std::vector<const ClipboardHistoryItem*>& items,
                                       const std::optional<Uuid>& preferredID);

}  // namespace orv
