#pragma once

#include "UI/ClipboardPanel/ClipboardHistoryItemRow.hpp"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace orv {

class ClipboardPanelHistory;
class ClipboardPreviewCache;
class LocalizedBundle;

// One titled part of the history list, "Pinned" or "Recent": the title in capitals over one row per item.
// Pinning and removing go straight to the history; using an item and stopping an application's copies go up
// to the panel.
class ClipboardHistoryPanelSection : public QWidget {
public:
    struct Parts {
        // The English title, looked up here.
        std::string title;
        std::vector<ClipboardHistoryItem> items;
        ClipboardPanelHistory& history;
        ClipboardPreviewCache& previews;
        std::optional<Uuid> selectedID;
        std::function<void(const ClipboardHistoryItem&)> onSelect;
        std::function<void(const std::string& bundleID)> onExcludeApp;
    };

    // The history and the texts outlive the section.
    ClipboardHistoryPanelSection(Parts parts, const LocalizedBundle& texts, QWidget* parent = nullptr);

    const std::vector<ClipboardHistoryItemRow*>& rows() const { return rows_; }
    // Marks the row of that item, and only it, as selected.
    void setSelectedID(const std::optional<Uuid>& id);

private:
    std::vector<ClipboardHistoryItemRow*> rows_;
};

}  // namespace orv
