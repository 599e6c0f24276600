#pragma once

#include "DockMirror/DockBarGeometry.hpp"
#include "DockMirror/DockMirrorRig.hpp"
#include "UI/DockMirror/DockMirrorCopies.hpp"
#include "UI/DockMirror/DockMirrorInputView.hpp"
#include "UI/Kit/KitApplication.hpp"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace orv {

// The simulated desktop with the real controller drawing its copies in Qt windows: the 1920 × 1080 main screen
// and the laptop's panel beside it (and a third screen when asked), the real Dock on the laptop, the bar of 48
// point tiles with three applications, the separator and the Trash.
struct CopiesDesk {
    explicit CopiesDesk(DockMirrorBehavior behavior, DockAxis edge = DockAxis::bottom, int screens = 2)
        : CopiesDesk(behavior, edge, [screens](DockScreenDesk& desk) { desk.addScreens(screens); }) {}
    // With screens of the caller's choice; the laptop's must be among them.
    CopiesDesk(DockMirrorBehavior behavior, DockAxis edge, const std::function<void(DockScreenDesk&)>& addScreens) {
        ensureKitApplication();
        addScreens(rig);
        rig.putDock(DockScreenDesk::kLaptop, "bottom", 48);
        DockMirrorOptions options;
        options.showsFolders = false;
        options.edgeOverride = edge;
        controller.setOptions(options);
        controller.setBehavior(behavior);
        controller.setActive(true);
        rig.time.settle();
    }

    const DockBarModel& model() const { return controller.model(); }
    std::size_t indexOf(std::string_view label) const {
        const auto& tiles = model().tiles();
        return static_cast<std::size_t>(
            std::ranges::find_if(tiles, [&](const DockRenderTile& tile) { return tile.spec.label == label; }) -
            tiles.begin());
    }

    // The middle of a tile in the copy's input view, in Qt's coordinates, from the bar's formulas.
    QPointF onTile(std::size_t copy, std::string_view label) const {
        const QWidget& input = copies.input(copy);
        const DockMetrics& metrics = model().metrics();
        const std::vector<DockTileKind> kinds = model().tileKinds();
        const double along = DockBarGeometry::tileCenter(indexOf(label), kinds, metrics.tileSize);
        const double length = DockBarGeometry::barLength(kinds, metrics.tileSize);
        if (metrics.orientation == "left") {
            return {30, input.height() - (length - along)};
        }
        if (metrics.orientation == "right") {
            return {input.width() - 30.0, input.height() - (length - along)};
        }
        return {along, input.height() - 30.0};
    }

    void mouse(std::size_t copy, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::NoButton,
               Qt::MouseButtons held = Qt::NoButton) {
        QWidget& input = copies.input(copy);
        QMouseEvent event(type, at, input.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&input, &event);
        rig.time.settle();
    }
    void click(std::size_t copy, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        mouse(copy, QEvent::MouseButtonPress, at, button, button);
        mouse(copy, QEvent::MouseButtonRelease, at, button);
    }
    void leave(std::size_t copy) {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&copies.input(copy), &event);
        rig.time.settle();
    }
    void movePointer(Point to) {
        rig.desktop.pointer.moveTo(to);
        rig.time.settle();
    }

    DockMirrorRig rig;
    DockMirrorCopies copies{rig.screens, rig.time.scheduler()};
    DockMirrorController controller{rig.collaborators(copies)};
};

}  // namespace orv
