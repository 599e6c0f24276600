#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <functional>

namespace orv {

// Follows the system tray of the X display Qt runs on. A tray is the owner of the selection
// _NET_SYSTEM_TRAY_S<screen>, and the X server says when that owner changes (XFixes): a tray that starts, ends or
// is replaced is heard at once, and nothing is polled. `changed` runs on the main thread on the turn after the
// change, once Qt has seen it too. Inert where Qt does not run on X (the offscreen platform) or the server has no
// XFixes. Main thread only, while the Qt application exists.
class TraySelectionWatcher final : public QAbstractNativeEventFilter {
public:
    explicit TraySelectionWatcher(std::function<void()> changed);
    ~TraySelectionWatcher() override;
    TraySelectionWatcher(const TraySelectionWatcher&) = delete;
    TraySelectionWatcher& operator=(const TraySelectionWatcher&) = delete;

    bool isWatching() const { return selection_ != 0; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> changed_;
    // Ends the pending turns with this object.
    QObject context_;
    int selectionNotifyType_ = -1;
    std::uint32_t selection_ = 0;
};

}  // namespace orv
