#pragma once

#include "Displays/DdcTransport.hpp"
#include "Platform/DisplayI2C.hpp"
#include "Platform/DisplayScreens.hpp"
#include "Support/SerialQueue.hpp"

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace orv {

// The luminance of external displays over DDC/CI, on one serial queue that owns all bus traffic, the found
// channels and the monitors' maxima. Slider moves are coalesced per display: only the newest level is sent.
class DdcBrightness {
public:
    DdcBrightness(DisplayI2CChannels& channels, DisplayScreens& screens, DdcTransport::Wait wait);
    DdcBrightness(const DdcBrightness&) = delete;
    DdcBrightness& operator=(const DdcBrightness&) = delete;

    // Runs the work on the DDC queue and waits for its result, behind whatever is queued already. Never call
    // it from the queue itself.
    template <class Work>
    auto sync(Work work) -> decltype(work()) {
        // Shared with the queue, which may still be leaving the task when the result arrives here.
        auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = task->get_future();
        queue_.async([task] { (*task)(); });
        return result.get();
    }

    // Any thread; returns at once. The level replaces any level of the display not sent yet.
    void queueExternalBrightness(float level, DisplayId display);

    // The rest runs on the DDC queue only.
    bool supportsDDC(DisplayId display);
    // 0 to 1; none when the monitor gives no usable reading.
    std::optional<float> readExternalBrightness(DisplayId display);
    void flushPendingDDC(DisplayId display);
    // Forgets the found channels and maxima, after the displays changed.
    void clearCaches();
    void clearCachesLater();

    // The raw value of a level for the monitor's maximum.
    static std::uint16_t luminanceLevel(float level, std::uint16_t maximum);

private:
    std::shared_ptr<DisplayI2CChannel> service(DisplayId display);
    std::optional<std::uint16_t> luminanceMaximum(DisplayId display, DisplayI2CChannel& channel);

    DisplayI2CChannels& channels_;
    DisplayScreens& screens_;
    DdcTransport transport_;

    std::mutex pendingLock_;
    std::map<DisplayId, float> pendingDDC_;

    std::map<DisplayId, std::shared_ptr<DisplayI2CChannel>> serviceCache_;
    std::map<DisplayId, std::uint16_t> luminanceMaxCache_;

    // Last, so that it is destroyed first: its remaining work still finds every other member alive.
    SerialQueue queue_{"com.orvelandis.brightness.ddc"};
};

}  // namespace orv
