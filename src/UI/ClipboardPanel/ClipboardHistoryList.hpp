#pragma once

#include "UI/ClipboardPanel/ClipboardHistoryItemRow.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryListModel.hpp"

#include <QListView>

#include <functional>
#include <optional>
#include <string>

namespace orv {

class ClipboardHistoryItemDelegate;
class ClipboardPanelCaches;

// The panel's list of pinned and recent items: an item view that draws only the rows in view. A click on a
// row's main area uses the item, the pin and remove buttons act on it and paste nothing, and the context menu
// stops recording the item's application. The keyboard stays in the search field.
class ClipboardHistoryList : public QListView {
public:
    struct Actions {
        std::function<void(const Uuid&)> use;
        std::function<void(const Uuid&)> togglePin;
        std::function<void(const Uuid&)> remove;
        std::function<void(const std::string& bundleID)> excludeApp;
    };

    // The caches and the texts outlive the list.
    ClipboardHistoryList(ClipboardPanelCaches& caches, const LocalizedBundle& texts, Actions actions,
                         QWidget* parent = nullptr);

    ClipboardHistoryListModel& rows() { return rows_; }
    const ClipboardHistoryListModel& rows() const { return rows_; }
    // Where the item's row lies in the viewport, if it is listed.
    std::optional<QRect> itemBox(const Uuid& id) const;
    // The texts of a listed item's row, as it would be drawn.
    std::optional<ClipboardHistoryItemRow> itemRow(const Uuid& id) const;
    // A section title's line as it is drawn, translated and in capitals.
    QString sectionTitle(int line) const;
    // What a click on that part of the item's row does.
    void act(const Uuid& id, ClipboardHistoryItemRow::Part part);
    // Scrolls, without animation, so that the item's row is centred vertically.
    void centreOn(const Uuid& id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The item view asks the display server where the pointer is whenever the list scrolls, to track the row under
    // it. No row shows that, and every keystroke that scrolls the list would wait on the answer.
    void verticalScrollbarValueChanged(int value) override;

private:
    struct Target {
        Uuid id;
        ClipboardHistoryItemRow::Part part = ClipboardHistoryItemRow::Part::none;
    };
    std::optional<Target> targetAt(const QPoint& point) const;

    const LocalizedBundle& texts_;
    Actions actions_;
    ClipboardHistoryListModel rows_;
    ClipboardHistoryItemDelegate* delegate_;
    std::optional<Target> pressed_;
};

}  // namespace orv
