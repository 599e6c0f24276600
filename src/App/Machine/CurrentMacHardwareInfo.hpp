#pragma once

#include "App/Machine/MacHardwareInfo.hpp"
#include "App/Machine/MachineFirmware.hpp"
#include "Power/MachinePowerNeedsProviding.hpp"
#include "Support/MainQueue.hpp"
#include "Support/SerialQueue.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace orv {

// This machine's hardware info, computed once per run and kept: later changes (another panel mode, a new
// host name) are not seen. Create it on the main thread.
class CurrentMacHardwareInfo final : public MachinePowerNeedsProviding {
public:
    // `fallbackName` is the interface's name for a machine that names itself nowhere.
    CurrentMacHardwareInfo(MachineFirmware firmware, std::string fallbackName);

    // Computes the value on the queue, with the full report, and hands it to `done` on the main queue while
    // this object still lives. When the value was already there, it is handed over as it is. The main queue
    // must outlive the queue's work.
    void computeInBackground(SerialQueue& queue, MainQueue& mainQueue,
                             std::function<void(const MacHardwareInfo&)> done);

    // The value from any thread. The first call computes it, and callers arriving meanwhile wait; computed on
    // the main thread it lacks the chip for the rest of the run.
    const MacHardwareInfo& value() const;

    std::optional<int> minimumAdapterWatts() const override { return value().minimumAdapterWatts(); }
    std::optional<int> fastChargeWatts() const override { return value().fastChargeWatts(); }

private:
    struct Computation {
        Computation(MachineFirmware firmware, std::string fallbackName)
            : firmware(std::move(firmware)), fallbackName(std::move(fallbackName)) {}

        MachineFirmware firmware;
        std::string fallbackName;
        const std::thread::id mainThread = std::this_thread::get_id();
        std::once_flag once;
        MacHardwareInfo value;

        const MacHardwareInfo& get();
    };

    // Shared with the background work, which may outlast this object.
    std::shared_ptr<Computation> computation_;
    // Only this object holds it; the main-queue delivery checks it before calling back.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace orv
