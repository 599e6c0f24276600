#include "Platform/Linux/LinuxBacklight.hpp"

#include "Platform/Linux/SysfsFiles.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unistd.h>
#include <vector>

namespace orv {
namespace {

// The firmware's interface knows the panel best, the driver's raw register least; the kernel's own advice.
constexpr std::array<std::string_view, 3> kPreference{"firmware", "platform", "raw"};

std::optional<std::uint64_t> maximum(const std::filesystem::path& device) {
    const auto value = SysfsFiles::unsignedNumber(device / "max_brightness");
    return value && *value > 0 ? value : std::nullopt;
}

}  // namespace

LinuxBacklight::LinuxBacklight(const std::filesystem::path& sysRoot) {
    std::vector<std::filesystem::path> devices;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(sysRoot / "class" / "backlight", error)) {
        if (maximum(entry.path())) {
            devices.push_back(entry.path());
        }
    }
    std::ranges::sort(devices);
    for (const std::string_view kind : kPreference) {
        const auto found = std::ranges::find_if(
            devices, [kind](const auto& device) { return SysfsFiles::line(device / "type") == kind; });
        if (found != devices.end()) {
            device_ = *found;
            return;
        }
    }
}

std::optional<float> LinuxBacklight::brightness(DisplayId) {
    if (!device_) {
        return std::nullopt;
    }
    const auto top = maximum(*device_);
    const auto current = SysfsFiles::unsignedNumber(*device_ / "brightness");
    if (!top || !current) {
        return std::nullopt;
    }
    return std::min(static_cast<float>(*current) / static_cast<float>(*top), 1.0F);
}

void LinuxBacklight::setBrightness(DisplayId, float level) {
    if (!device_) {
        return;
    }
    const auto top = maximum(*device_);
    if (!top) {
        return;
    }
    SysfsFiles::write(*device_ / "brightness", std::to_string(step(level, *top)));
}

std::uint64_t LinuxBacklight::step(float level, std::uint64_t maximum) {
    const double top = static_cast<double>(maximum);
    const double lowest = std::max(1.0, std::ceil(top * kLowestLitShare));
    const float clamped = std::isnan(level) ? 0.0F : std::clamp(level, 0.0F, 1.0F);
    const double nearest = std::max(lowest, std::round(static_cast<double>(clamped) * top));
    // A maximum near 2^64 rounds up to 2^64 as a double, which no 64-bit step can hold: the top step is written
    // as the maximum itself.
    return nearest >= top ? maximum : static_cast<std::uint64_t>(nearest);
}

bool LinuxBacklight::writable() const {
    return ::access((*device_ / "brightness").c_str(), W_OK) == 0;
}

}  // namespace orv
