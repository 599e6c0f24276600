#pragma once

#include "UI/ClipboardPanel/ClipboardHistoryPanelModel.hpp"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <utility>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace orv {

class ClipboardHistoryList;
class ClipboardPanelCaches;
class OVBadge;

// The history panel's whole content, 560 by 460 points: a header with the counts and a close button, the
// search field that Up, Down and Return drive, and the list of pinned and recent items or an empty state.
// A new one is made at every opening; the selection outlives it.
class ClipboardHistoryPanelView : public QWidget {
public:
    struct Actions {
        std::function<void(const ClipboardHistoryItem&)> onSelect;
        std::function<void(const std::string& bundleID)> onExcludeApp;
        std::function<void()> onClose;
    };

    // The history, the selection, the caches and the texts outlive the view.
    ClipboardHistoryPanelView(ClipboardPanelHistory& history, ClipboardHistoryPanelSelection& selection,
                              ClipboardPanelCaches& caches, const LocalizedBundle& texts, Actions actions,
                              QWidget* parent = nullptr);
    ~ClipboardHistoryPanelView() override;

    QLineEdit* searchField() const { return search_; }
    QAbstractButton* clearButton() const;
    QAbstractButton* closeButton() const { return closeButton_; }
    ClipboardHistoryList* list() const { return list_; }
    // The items listed, pinned first; none while an empty state shows.
    std::vector<Uuid> rows() const;
    // The empty state's title, or empty while the list shows.
    QString emptyStateTitle() const;
    QString countLine() const;
    // Empty without a pin.
    QString pinnedCount() const;
    // The announcement of the last keyboard move, spoken only while assistive technology is active.
    const QString& lastAnnouncement() const { return lastAnnouncement_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeSearchRow();
    void refreshHeader();
    void refreshContent();
    void showSelection();
    void scrollToSelection();
    // Runs the action on the history's current copy of the item, if it is still there.
    void onCurrentItem(const Uuid& id, const std::function<void(const ClipboardHistoryItem&)>& action);
    void announceSelection();

    ClipboardPanelHistory& history_;
    ClipboardHistoryPanelSelection& selection_;
    ClipboardPanelCaches& caches_;
    const LocalizedBundle& texts_;
    Actions actions_;
    // Before the model's: the list lets go of the items of a history that changed before anything reads it.
    Subscription historyReplaced_;
    ClipboardHistoryPanelModel model_;

    QWidget* top_ = nullptr;
    QLabel* countLabel_ = nullptr;
    OVBadge* pinnedBadge_ = nullptr;
    QAbstractButton* closeButton_ = nullptr;
    QLineEdit* search_ = nullptr;
    QAbstractButton* clearButton_ = nullptr;
    ClipboardHistoryList* list_ = nullptr;
    // The items the list shows, in order, where the history keeps them.
    std::vector<const ClipboardHistoryItem*> listedItems_;
    QWidget* emptyState_ = nullptr;
    QLabel* emptySymbol_ = nullptr;
    // The symbol's name and the pixel density it was drawn for.
    std::pair<std::string, double> emptySymbolDrawn_;
    QLabel* emptyTitle_ = nullptr;
    QLabel* emptyText_ = nullptr;
    QLabel* announcer_ = nullptr;
    QString lastAnnouncement_;
    // The selection the list was last scrolled to: the list scrolls only when the selection moves on.
    std::optional<Uuid> scrolledTo_;
    Subscription historyChanges_;
    Subscription queryChanges_;
    Subscription selectionChanges_;
};

}  // namespace orv
