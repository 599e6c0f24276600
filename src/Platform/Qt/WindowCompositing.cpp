#include "Platform/Qt/WindowCompositing.hpp"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>

#include <string>
#include <utility>

namespace orv {
namespace {

// A compositing manager owns this selection, with the number of the screen it composites after it.
constexpr const char* kCompositingSelectionPrefix = "_NET_WM_CM_S";

}  // namespace

bool translucentWindowsShow() {
    auto* x11 = qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) {
        return true;
    }
    Display* display = x11->display();
    const std::string selection = kCompositingSelectionPrefix + std::to_string(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None;
}

std::unique_ptr<SelectionOwnerWatcher> watchCompositing(std::function<void()> changed) {
    return std::make_unique<SelectionOwnerWatcher>(kCompositingSelectionPrefix, std::move(changed));
}

}  // namespace orv
