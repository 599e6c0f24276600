#pragma once

#include "UI/ClipboardPanel/ClipboardHistoryPanelSelection.hpp"
#include "UI/ClipboardPanel/ClipboardHistorySearch.hpp"
#include "UI/ClipboardPanel/ClipboardPanelHistory.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class LocalizedBundle;

// What the panel shows instead of a list, with its symbol's name.
struct ClipboardPanelEmptyState {
    std::string symbol;
    std::string title;
    std::string text;

    friend bool operator==(const ClipboardPanelEmptyState&, const ClipboardPanelEmptyState&) = default;
};

enum class ClipboardPanelExit { searchCleared, closePanel };

// The history panel's rules over the history and the selection: the visible list (pins first, filtered by the
// search), its sections, the header, the empty states and the keys. The selection stays on a listed item
// whenever the visible list changes. It reads the history as last published through its subscription. Main
// thread only.
class ClipboardHistoryPanelModel {
public:
    // The history, the selection and the texts must outlive the model.
    ClipboardHistoryPanelModel(ClipboardPanelHistory& history, ClipboardHistoryPanelSelection& selection,
                               const LocalizedBundle& texts);
    // Searching with what an earlier opening already lower-cased: the search outlives the model and hears of
    // every change to the history, the panel open or not.
    ClipboardHistoryPanelModel(ClipboardPanelHistory& history, ClipboardHistoryPanelSelection& selection,
                               const LocalizedBundle& texts, ClipboardHistorySearch& search);

    // The visible list where the history keeps it, valid until the history or the query changes.
    const std::vector<const ClipboardHistoryItem*>& listedItems() const;
    std::vector<ClipboardHistoryItem> visibleItems() const;
    std::vector<ClipboardHistoryItem> visiblePinnedItems() const;
    std::vector<ClipboardHistoryItem> visibleRecentItems() const;

    // Both count every stored item, whatever the search hides; no pinned count without a pin.
    std::string countLine() const;
    std::optional<std::string> pinnedCountText() const;
    // None while there is a list to show.
    std::optional<ClipboardPanelEmptyState> emptyState() const;
    bool showsClearButton() const { return !selection_.searchQuery.get().empty(); }

    // When the content shows.
    void appear();
    // Up (-1) or Down (+1). True when the selection changed, which is then worth announcing.
    bool moveSelection(int offset);
    // Return: the item to paste, if any.
    std::optional<ClipboardHistoryItem> itemToPaste();
    // The exit command empties a search before it closes the panel.
    ClipboardPanelExit exit();
    void clearSearch() { selection_.searchQuery.set(""); }

private:
    // Keeps the selection on a listed item and asks for missing image texts as the list changes.
    void follow();
    const std::vector<const ClipboardHistoryItem*>& visible() const;
    void reconcileWhenVisibleItemsChanged();

    ClipboardPanelHistory& history_;
    ClipboardHistoryPanelSelection& selection_;
    const LocalizedBundle& texts_;
    std::vector<Uuid> visibleIDs_;
    // The visible list of the last query, until the query or the history changes: the view reads it several
    // times per keystroke, and searching a full history of long texts is the costly part.
    struct VisibleList {
        std::string query;
        std::vector<const ClipboardHistoryItem*> items;
    };
    mutable std::optional<VisibleList> visible_;
    std::unique_ptr<ClipboardHistorySearch> ownSearch_;
    ClipboardHistorySearch& search_;
    Subscription historyChanges_;
    Subscription queryChanges_;
};

}  // namespace orv
