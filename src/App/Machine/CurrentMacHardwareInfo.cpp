#include "App/Machine/CurrentMacHardwareInfo.hpp"

namespace orv {

const MacHardwareInfo& CurrentMacHardwareInfo::Computation::get() {
    std::call_once(once, [this] {
        value = MacHardwareInfo::make(firmware.read(std::this_thread::get_id() != mainThread), fallbackName);
    });
    return value;
}

CurrentMacHardwareInfo::CurrentMacHardwareInfo(MachineFirmware firmware, std::string fallbackName)
    : computation_(std::make_shared<Computation>(std::move(firmware), std::move(fallbackName))) {}

void CurrentMacHardwareInfo::computeInBackground(SerialQueue& queue, MainQueue& mainQueue,
                                                 std::function<void(const MacHardwareInfo&)> done) {
    queue.async([computation = computation_, &mainQueue, alive = std::weak_ptr<const bool>(alive_),
                 done = std::move(done)]() mutable {
        MacHardwareInfo value = computation->get();
        mainQueue.async([alive = std::move(alive), done = std::move(done), value = std::move(value)] {
            if (alive.lock()) {
                done(value);
            }
        });
    });
}

const MacHardwareInfo& CurrentMacHardwareInfo::value() const {
    return computation_->get();
}

}  // namespace orv
