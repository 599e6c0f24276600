#include "UI/ClipboardPanel/ClipboardHistoryListAccessible.hpp"

#include "UI/ClipboardPanel/ClipboardHistoryList.hpp"

#include <QPointer>
#include <QWindow>

namespace orv {
namespace {

const QString kPinAction = QStringLiteral("pin");
const QString kRemoveAction = QStringLiteral("remove");

// One line of the list: a section's title or an item's row.
class HistoryLineAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    HistoryLineAccessible(ClipboardHistoryList* list, int line) : list_(list), line_(line) {}

    bool isValid() const override { return list_ && line_ < list_->rows().rowCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override {
        return item() ? QAccessible::ListItem : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        const ClipboardHistoryItem* shown = item();
        if (!shown) {
            return kind == QAccessible::Name ? list_->sectionTitle(line_) : QString();
        }
        const std::optional<ClipboardHistoryItemRow> row = list_->itemRow(shown->id);
        switch (kind) {
            case QAccessible::Name: return row->title();
            case QAccessible::Value: return row->summary();
            case QAccessible::Help: return row->hint();
            default: return {};
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (const ClipboardHistoryItem* shown = item()) {
            state.selectable = true;
            state.selected = list_->rows().selectedID() == shown->id;
        } else {
            state.readOnly = true;
        }
        return state;
    }

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect line = list_->visualRect(list_->rows().index(line_));
        return QRect(list_->viewport()->mapToGlobal(line.topLeft()), line.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface && item() ? static_cast<QAccessibleActionInterface*>(this)
                                                              : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), kPinAction, kRemoveAction}; }
    QString localizedActionDescription(const QString& action) const override {
        const ClipboardHistoryItem* shown = item();
        if (!shown) {
            return {};
        }
        const std::optional<ClipboardHistoryItemRow> row = list_->itemRow(shown->id);
        if (action == kPinAction) {
            return row->pinLabel();
        }
        if (action == kRemoveAction) {
            return row->removeLabel();
        }
        return row->hint();
    }
    void doAction(const QString& action) override {
        if (const ClipboardHistoryItem* shown = item()) {
            list_->act(shown->id, action == kPinAction      ? ClipboardHistoryItemRow::Part::pin
                                  : action == kRemoveAction ? ClipboardHistoryItemRow::Part::remove
                                                            : ClipboardHistoryItemRow::Part::use);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    const ClipboardHistoryItem* item() const { return isValid() ? list_->rows().row(line_).item : nullptr; }

    QPointer<ClipboardHistoryList> list_;
    int line_;
};

QAccessibleInterface* historyListAccessible(const QString&, QObject* object) {
    if (auto* list = dynamic_cast<ClipboardHistoryList*>(object)) {
        return new ClipboardHistoryListAccessible(list);
    }
    return nullptr;
}

}  // namespace

ClipboardHistoryListAccessible::ClipboardHistoryListAccessible(ClipboardHistoryList* list)
    : QAccessibleWidget(list, QAccessible::List), list_(list) {
    listReset_ =
        QObject::connect(&list->rows(), &QAbstractItemModel::modelAboutToBeReset, list, [this] { forgetLines(); });
}

ClipboardHistoryListAccessible::~ClipboardHistoryListAccessible() {
    QObject::disconnect(listReset_);
    forgetLines();
}

void ClipboardHistoryListAccessible::install() {
    static const bool installed = (QAccessible::installFactory(historyListAccessible), true);
    (void)installed;
}

void ClipboardHistoryListAccessible::forgetLines() {
    for (const auto& [line, id] : lines_) {
        QAccessible::deleteAccessibleInterface(id);
    }
    lines_.clear();
}

int ClipboardHistoryListAccessible::childCount() const {
    return list_->rows().rowCount();
}

QAccessibleInterface* ClipboardHistoryListAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    auto known = lines_.find(index);
    if (known == lines_.end()) {
        known = lines_.emplace(index, QAccessible::registerAccessibleInterface(new HistoryLineAccessible(list_, index)))
                    .first;
    }
    return QAccessible::accessibleInterface(known->second);
}

int ClipboardHistoryListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (const auto& [line, id] : lines_) {
        if (QAccessible::accessibleInterface(id) == child) {
            return line;
        }
    }
    return -1;
}

QAccessibleInterface* ClipboardHistoryListAccessible::childAt(int x, int y) const {
    const QModelIndex index = list_->indexAt(list_->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

}  // namespace orv
