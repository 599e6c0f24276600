#include "UI/DockMirror/DockTileMenu.hpp"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include <utility>

namespace orv {
namespace {

// Swaps each item for its alternate while Alt is down.
class AlternateItems final : public QObject {
public:
    AlternateItems(QMenu* menu, std::vector<std::pair<QAction*, QAction*>> pairs)
        : QObject(menu), pairs_(std::move(pairs)) {
        menu->installEventFilter(this);
        QObject::connect(menu, &QMenu::aboutToShow, this, [this] {
            show(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier));
        });
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
                show(event->type() == QEvent::KeyPress);
            }
        }
        return false;
    }

    void show(bool alternates) {
        for (const auto& [usual, alternate] : pairs_) {
            usual->setVisible(!alternates);
            alternate->setVisible(alternates);
        }
    }

private:
    std::vector<std::pair<QAction*, QAction*>> pairs_;
};

}  // namespace

QMenu* makeDockTileMenu(const std::vector<DockMenuItem>& items, const DockMenuLifecycle& lifecycle) {
    auto* menu = new QMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    std::vector<std::pair<QAction*, QAction*>> alternates;
    QAction* previous = nullptr;
    for (const DockMenuItem& item : items) {
        if (item.entry == DockContextMenuEntry::divider) {
            previous = menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromStdString(item.title));
        if (item.target) {
            QObject::connect(action, &QAction::triggered, menu, [target = *item.target] { target.run(); });
        }
        if (item.isOptionAlternate && previous) {
            alternates.emplace_back(previous, action);
        }
        previous = action;
    }
    if (!alternates.empty()) {
        auto* swapper = new AlternateItems(menu, std::move(alternates));
        swapper->show(false);
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [lifecycle] { lifecycle.menuWillOpen(); });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [lifecycle] { lifecycle.menuDidClose(); });
    return menu;
}

}  // namespace orv
