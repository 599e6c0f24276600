#pragma once

#include <QAccessibleWidget>

#include <map>

namespace orv {

class ClipboardHistoryList;

// The history list as assistive technology sees it: one element per line, a section's title as text and each
// item as a list item with the title as its label, the spoken summary as its value, the hint, the selected
// state, and actions to use, pin or unpin, and remove it.
class ClipboardHistoryListAccessible : public QAccessibleWidget {
public:
    explicit ClipboardHistoryListAccessible(ClipboardHistoryList* list);
    ~ClipboardHistoryListAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Registers the interface for every history list.
    static void install();

private:
    void forgetLines();

    ClipboardHistoryList* list_;
    QMetaObject::Connection listReset_;
    // The lines' interfaces, made when first asked for and let go when the list is set anew.
    mutable std::map<int, QAccessible::Id> lines_;
};

}  // namespace orv
