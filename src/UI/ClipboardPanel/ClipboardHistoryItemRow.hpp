#pragma once

#include "UI/ClipboardPanel/ClipboardPanelHistory.hpp"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <string>

namespace orv {

class ClipboardPreviewCache;
class LocalizedBundle;

// One history item in the panel's list: a thumbnail by kind, the title and a line of details, all one button
// that uses the item; then pin and remove buttons; a context menu to stop recording the item's application.
// It keeps no state of its own beyond whether it is shown as selected.
class ClipboardHistoryItemRow : public QWidget {
public:
    struct Actions {
        std::function<void()> select;
        std::function<void()> togglePin;
        std::function<void()> remove;
        std::function<void(const std::string& bundleID)> excludeApp;
    };

    // The texts outlive the row.
    ClipboardHistoryItemRow(const ClipboardHistoryItem& item, bool isSelected, Actions actions,
                            ClipboardPreviewCache& previews, const LocalizedBundle& texts, QWidget* parent = nullptr);

    const Uuid& itemID() const { return itemID_; }
    bool isSelected() const;
    void setSelected(bool selected);

    QAbstractButton* mainButton() const { return mainButton_; }
    QAbstractButton* pinButton() const { return pinButton_; }
    QAbstractButton* removeButton() const { return removeButton_; }
    // The context menu's one entry, or empty for an item without a source application.
    const QString& excludeTitle() const { return excludeTitle_; }
    void chooseExclude();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Uuid itemID_;
    Actions actions_;
    std::optional<std::string> sourceBundleID_;
    QString excludeTitle_;
    QAbstractButton* mainButton_;
    QAbstractButton* pinButton_;
    QAbstractButton* removeButton_;
};

}  // namespace orv
