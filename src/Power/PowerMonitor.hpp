#pragma once

#include "Power/PowerSnapshot.hpp"
#include "Power/PowerSupplyTree.hpp"
#include "Support/MainQueue.hpp"
#include "Support/Signal.hpp"

#include <memory>

namespace orv {

// Keeps a published power reading up to date while a view that shows it is on screen: the owner starts it
// when the view appears and stops it when the view goes away. Subscribers hear only of readings that differ
// from the last one. Main thread only.
class PowerMonitor {
public:
    static constexpr double kPollInterval = 1.5;

    // The queue and the tree must outlive the monitor. Reads nothing yet.
    PowerMonitor(MainQueue& queue, const PowerSupplyTree& tree);
    ~PowerMonitor();
    PowerMonitor(const PowerMonitor&) = delete;
    PowerMonitor& operator=(const PowerMonitor&) = delete;

    const Observable<PowerSnapshot>& snapshot() const { return snapshot_; }
    [[nodiscard]] Subscription subscribe(Signal<PowerSnapshot>::Callback callback) {
        return snapshot_.subscribe(std::move(callback));
    }

    // Reads at once, then again every poll interval. A second start restarts the polling.
    void start();
    void stop();
    // Reads now and publishes the reading if it differs from the current one.
    void refresh();

private:
    void scheduleTick();

    MainQueue& queue_;
    const PowerSupplyTree& tree_;
    Observable<PowerSnapshot> snapshot_{PowerSnapshot::empty()};
    std::shared_ptr<DispatchWorkItem> tick_;
    std::shared_ptr<char> liveness_ = std::make_shared<char>();
};

}  // namespace orv
