#include "UI/StatusMenu/StatusMenu.hpp"

#include "Settings/SettingsStore.hpp"
#include "UI/StatusMenu/MenuSymbol.hpp"
#include "UI/StatusMenu/StatusMenuActions.hpp"

#include <QKeySequence>
#include <QWidgetAction>

#include <map>

namespace orv {
namespace {

// Keys that type nothing visible go by Qt's names; the others by the character, as Qt spells them.
QString keyText(const std::string& key) {
    static const std::map<std::string, QString> kNamed = {
        {" ", "Space"}, {"\r", "Return"}, {"\t", "Tab"}, {"\x7f", "Backspace"}, {"\x1b", "Esc"}, {"\uF728", "Del"},
    };
    const auto named = kNamed.find(key);
    return named != kNamed.end() ? named->second : QString::fromStdString(key).toUpper();
}

QKeySequence keySequence(const StatusMenuKeyEquivalent& equivalent) {
    if (equivalent.key.empty()) {
        return {};
    }
    QString text;
    // Qt's own order: Meta stands for the Command key on this desktop.
    if (equivalent.control) {
        text += "Ctrl+";
    }
    if (equivalent.option) {
        text += "Alt+";
    }
    if (equivalent.shift) {
        text += "Shift+";
    }
    if (equivalent.command) {
        text += "Meta+";
    }
    return QKeySequence(text + keyText(equivalent.key), QKeySequence::PortableText);
}

}  // namespace

StatusMenuFiller::StatusMenuFiller(Parts parts) : parts_(std::move(parts)) {}

std::vector<DisplayRowView*> StatusMenuFiller::displayRows() const {
    std::vector<DisplayRowView*> rows;
    for (const QPointer<DisplayRowView>& row : rows_) {
        if (row) {
            rows.push_back(row.data());
        }
    }
    return rows;
}

void StatusMenuFiller::fill(QMenu& menu) {
    menu.clear();
    menu.setToolTipsVisible(true);
    rows_.clear();
    appendDisplayRows(menu);
    appendItems(menu,
                statusMenuItems(
                    {parts_.settings, parts_.profiles, parts_.texts, parts_.dockMirror, parts_.dockMirrorUnavailable},
                    parts_.state()));
}

void StatusMenuFiller::appendDisplayRows(QMenu& menu) {
    if (!parts_.displays) {
        return;
    }
    const Displays& displays = *parts_.displays;
    const std::vector<DisplayRow> rows = orv::displayRows(displays.displays, displays.machine(), displays.readPower(),
                                                          parts_.settings.edrBoostEnabled(), parts_.texts);
    if (rows.empty()) {
        return;
    }
    for (const DisplayRow& row : rows) {
        auto* view = new DisplayRowView(row, {displays.displays, parts_.texts, displays.now, displays.readPower});
        auto* action = new QWidgetAction(&menu);
        action->setDefaultWidget(view);
        menu.addAction(action);
        // The battery line refreshes only while the menu is open.
        QObject::connect(&menu, &QMenu::aboutToHide, view, &DisplayRowView::stopRefreshing);
        rows_.emplace_back(view);
    }
    menu.addSeparator();
}

void StatusMenuFiller::appendItems(QMenu& menu, const std::vector<StatusMenuItem>& items) {
    const QColor symbolColor = menu.palette().color(QPalette::WindowText);
    for (const StatusMenuItem& item : items) {
        if (item.kind == StatusMenuItem::Kind::separator) {
            menu.addSeparator();
            continue;
        }
        const QIcon icon = menuSymbolIcon(item.iconName, symbolColor);
        // An ampersand in a title is text, not a mnemonic marker.
        const QString title = QString::fromStdString(item.title).replace('&', QStringLiteral("&&"));
        if (item.kind == StatusMenuItem::Kind::submenu) {
            QMenu* submenu = menu.addMenu(icon, title);
            submenu->setEnabled(item.enabled);
            appendItems(*submenu, item.submenu);
            continue;
        }
        QAction* action = menu.addAction(icon, title);
        action->setEnabled(item.enabled);
        if (!item.toolTip.empty()) {
            action->setToolTip(QString::fromStdString(item.toolTip));
        }
        if (item.state) {
            action->setCheckable(true);
            action->setChecked(*item.state);
        }
        if (item.keyEquivalent) {
            action->setShortcut(keySequence(*item.keyEquivalent));
            // Drawn beside the item; the global hotkey itself does the work outside the menu.
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        if (item.kind == StatusMenuItem::Kind::command) {
            QObject::connect(action, &QAction::triggered, action,
                             [this, command = item.command, argument = item.argument] {
                                 performStatusMenuCommand(command, argument, parts_.settings, parts_.commands);
                             });
        }
    }
}

}  // namespace orv
