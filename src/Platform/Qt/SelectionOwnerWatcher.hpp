#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace orv {

// Follows the owner of a selection of the X display Qt runs on, one that a desktop service takes for the screen
// it serves: `<prefix><screen>`, as a system tray owns _NET_SYSTEM_TRAY_S0 and a compositing manager _NET_WM_CM_S0.
// The X server says when that owner changes (XFixes): a service that starts, ends or is replaced is heard at once,
// and nothing is polled. `changed` runs on the main thread on the turn after the change, once Qt has seen it too.
// Inert where Qt does not run on X (the offscreen platform) or the server has no XFixes. Main thread only, while
// the Qt application exists.
class SelectionOwnerWatcher final : public QAbstractNativeEventFilter {
public:
    SelectionOwnerWatcher(std::string_view screenSelectionPrefix, std::function<void()> changed);
    ~SelectionOwnerWatcher() override;
    SelectionOwnerWatcher(const SelectionOwnerWatcher&) = delete;
    SelectionOwnerWatcher& operator=(const SelectionOwnerWatcher&) = delete;

    bool isWatching() const { return selection_ != 0; }
    // Whether the selection had an owner as the server told at its last change; none until a change was told.
    std::optional<bool> ownedAtLastChange() const { return ownedAtLastChange_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> changed_;
    // Ends the pending turns with this object.
    QObject context_;
    int selectionNotifyType_ = -1;
    std::uint32_t selection_ = 0;
    std::optional<bool> ownedAtLastChange_;
};

}  // namespace orv
