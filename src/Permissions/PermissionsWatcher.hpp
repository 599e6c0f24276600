#pragma once

#include "Permissions/Permission.hpp"
#include "Platform/PrivacyPermissions.hpp"
#include "Support/Log.hpp"
#include "Support/Scheduler.hpp"

#include <memory>

namespace orv {

// Checks both permissions on request and, while watching with a permission missing, once a second, and
// reports every reading to its delegate. The controller installs the keyboard event tap on the first
// report that finds nothing missing; polling stops on that same reading. Main thread only.
class PermissionsWatcher {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        // Called on every refresh, also when nothing changed.
        virtual void permissionsDidChange(PermissionStatus accessibility, PermissionStatus inputMonitoring,
                                          bool needsAttention) = 0;
    };

    static constexpr TimeInterval kPollingInterval = 1.0;

    // The logger is the controller's, of category "permissions".
    PermissionsWatcher(Log logger, PrivacyPermissions& privacy, Scheduler& scheduler);
    ~PermissionsWatcher();
    PermissionsWatcher(const PermissionsWatcher&) = delete;
    PermissionsWatcher& operator=(const PermissionsWatcher&) = delete;

    // Not owned; the owner outlives the watcher or clears the delegate first.
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }

    // Checks both permissions now and reports them to the delegate before returning. True while
    // Accessibility is denied or Input Monitoring is anything but granted.
    bool refresh();
    // Begins watching; polls at once when the last reading (or, before any, the initial `denied`) shows a
    // permission missing. Callers refresh first: start itself checks nothing.
    void start();
    // Ends watching and polling. The last reading is kept.
    void stop();

    bool isWatching() const { return isWatching_; }
    bool isPolling() const { return timer_ != nullptr; }

private:
    struct PollTimer;

    void updateTimer(bool needsPolling);
    void scheduleTick(const std::shared_ptr<PollTimer>& timer);
    void cancelTimer();

    Delegate* delegate_ = nullptr;
    // Present only while polling; ticks hold it weakly, so a tick after a stop or after the watcher is
    // gone does nothing.
    std::shared_ptr<PollTimer> timer_;
    bool isWatching_ = false;
    bool hasRefreshedOnce_ = false;
    PermissionStatus lastKnownAccessibility_ = PermissionStatus::denied;
    PermissionStatus lastKnownInputMonitoring_ = PermissionStatus::denied;
    const Log logger_;
    PrivacyPermissions& privacy_;
    Scheduler& scheduler_;
};

}  // namespace orv
