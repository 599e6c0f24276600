#include "UI/ClipboardPanel/ClipboardQuickMenuPresenter.hpp"

#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Clipboard/ClipboardPasteTargetResolver.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "UI/ClipboardPanel/ClipboardQuickMenuEntry.hpp"

#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>
#include <iterator>
#include <vector>

namespace orv {
namespace {

// An open pop-up menu is no window's part, so the shortcuts of its lines never fire: the menu itself
// chooses the line whose digit was pressed without modifiers.
class DigitMenu final : public QMenu {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QKeySequence pressed(event->keyCombination());
        for (QAction* action : actions()) {
            if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed) {
                action->trigger();
                return;
            }
        }
        QMenu::keyPressEvent(event);
    }
};

}  // namespace

ClipboardQuickMenuPresenter::ClipboardQuickMenuPresenter(ClipboardHistoryStore& store,
                                                         ClipboardPasteTargetResolver& targetResolver,
                                                         const LocalizedBundle& texts)
    : store_(store), targetResolver_(targetResolver), texts_(texts) {}

ClipboardQuickMenuPresenter::~ClipboardQuickMenuPresenter() = default;

void ClipboardQuickMenuPresenter::captureTarget() {
    capturedTarget_ = targetResolver_.resolveTarget();
    capturedSourceBundleID_ = capturedTarget_ ? capturedTarget_->bundleIdentifier : std::nullopt;
}

void ClipboardQuickMenuPresenter::popUp() {
    menu_ = makeMenu();
    menu_->popup(QCursor::pos());
}

std::unique_ptr<QMenu> ClipboardQuickMenuPresenter::makeMenu() {
    store_.captureIfPasteboardChanged(capturedSourceBundleID_);
    std::unique_ptr<QMenu> menu = std::make_unique<DigitMenu>();
    for (const ClipboardQuickMenuEntry& entry :
         ClipboardQuickMenuEntry::entries(pinnedFirst(store_.items()), kMaxEntries)) {
        // A single "&" would mark the next letter as the line's mnemonic instead of being shown.
        QAction* action = menu->addAction(QString::fromStdString(entry.label).replace('&', "&&"));
        action->setShortcut(QKeySequence(QString::fromStdString(entry.keyEquivalent)));
        QObject::connect(action, &QAction::triggered, menu.get(), [this, shown = menu.get(), id = entry.id] {
            shown->hide();
            pasteSelected(id);
        });
    }
    if (menu->isEmpty()) {
        menu->addAction(QString::fromStdString(texts_.localizedString("No clipboard items")))->setEnabled(false);
    }
    return menu;
}

void ClipboardQuickMenuPresenter::pasteSelected(const Uuid& id) {
    const std::vector<ClipboardHistoryItem>& items = store_.items();
    if (const auto item = std::ranges::find(items, id, &ClipboardHistoryItem::id); item != items.end()) {
        // Pasting marks the item used, which replaces the list the iterator points into.
        const ClipboardHistoryItem chosen = *item;
        store_.pasteItem(chosen, capturedTarget_);
    }
}

}  // namespace orv
