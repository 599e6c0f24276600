#include "Displays/DdcBrightness.hpp"

#include "Displays/DdcFrames.hpp"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

// Monitors that never answer a read still take writes; most count luminance up to 100.
constexpr std::uint16_t kAssumedMaximum = 100;

struct VcpReading {
    std::uint16_t maximum;
    std::uint16_t current;
};

// None also for a maximum of 0, which no level can be a fraction of.
std::optional<VcpReading> luminanceReading(std::optional<std::uint32_t> value) {
    if (!value) {
        return std::nullopt;
    }
    const auto maximum = static_cast<std::uint16_t>(*value >> 16);
    if (maximum == 0) {
        return std::nullopt;
    }
    return VcpReading{maximum, static_cast<std::uint16_t>(*value & 0xFFFF)};
}

}  // namespace

DdcBrightness::DdcBrightness(DisplayI2CChannels& channels, DisplayScreens& screens, DdcTransport::Wait wait)
    : channels_(channels), screens_(screens), transport_(std::move(wait)) {}

void DdcBrightness::queueExternalBrightness(float level, DisplayId display) {
    {
        const std::lock_guard lock(pendingLock_);
        pendingDDC_[display] = level;
    }
    queue_.async([this, display] { flushPendingDDC(display); });
}

bool DdcBrightness::supportsDDC(DisplayId display) {
    return service(display) != nullptr;
}

std::optional<float> DdcBrightness::readExternalBrightness(DisplayId display) {
    const auto channel = service(display);
    if (!channel) {
        return std::nullopt;
    }
    const auto reading = luminanceReading(transport_.getVcp(*channel, DdcFrames::kLuminanceCode));
    if (!reading) {
        return std::nullopt;
    }
    luminanceMaxCache_[display] = reading->maximum;
    return std::min(static_cast<float>(reading->current) / static_cast<float>(reading->maximum), 1.0F);
}

void DdcBrightness::flushPendingDDC(DisplayId display) {
    std::optional<float> level;
    {
        const std::lock_guard lock(pendingLock_);
        if (const auto found = pendingDDC_.find(display); found != pendingDDC_.end()) {
            level = found->second;
            pendingDDC_.erase(found);
        }
    }
    if (!level) {
        return;
    }
    const auto channel = service(display);
    if (!channel) {
        return;
    }
    const auto maximum = luminanceMaximum(display, *channel).value_or(kAssumedMaximum);
    transport_.setVcp(*channel, DdcFrames::kLuminanceCode, luminanceLevel(*level, maximum));
}

void DdcBrightness::clearCaches() {
    serviceCache_.clear();
    luminanceMaxCache_.clear();
}

void DdcBrightness::clearCachesLater() {
    queue_.async([this] { clearCaches(); });
}

std::uint16_t DdcBrightness::luminanceLevel(float level, std::uint16_t maximum) {
    const float clamped = std::isnan(level) ? 0.0F : std::clamp(level, 0.0F, 1.0F);
    return static_cast<std::uint16_t>(std::lround(clamped * static_cast<float>(maximum)));
}

std::shared_ptr<DisplayI2CChannel> DdcBrightness::service(DisplayId display) {
    if (const auto cached = serviceCache_.find(display); cached != serviceCache_.end()) {
        return cached->second;
    }
    if (screens_.isBuiltin(display)) {
        return nullptr;
    }
    // A failed search is not remembered: the monitor may simply not have woken up yet.
    auto channel = channels_.channel(display);
    if (channel) {
        serviceCache_[display] = channel;
    }
    return channel;
}

std::optional<std::uint16_t> DdcBrightness::luminanceMaximum(DisplayId display, DisplayI2CChannel& channel) {
    if (const auto cached = luminanceMaxCache_.find(display); cached != luminanceMaxCache_.end()) {
        return cached->second;
    }
    const auto reading = luminanceReading(transport_.getVcp(channel, DdcFrames::kLuminanceCode));
    if (!reading) {
        return std::nullopt;
    }
    luminanceMaxCache_[display] = reading->maximum;
    return reading->maximum;
}

}  // namespace orv
