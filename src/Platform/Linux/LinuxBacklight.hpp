#pragma once

#include "Platform/BuiltinBrightness.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace orv {

// The built-in panel's backlight from the kernel's backlight class under a root folder ("/sys" on a running
// system). A machine has one panel, so every built-in display is that one backlight. Its level can be set
// where the system lets this process write the device's brightness (root, or a group a rule grants it to).
// Many panels switch their light off at step 0, so no level goes below kLowestLitShare of the range, and never
// below step 1: the gamma dims the rest of the way down.
class LinuxBacklight final : public BuiltinBrightness {
public:
    static constexpr double kLowestLitShare = 0.01;

    // The device step for a level from 0 to 1 on a backlight whose top step is `maximum` (at least 1).
    static std::uint64_t step(float level, std::uint64_t maximum);

    explicit LinuxBacklight(const std::filesystem::path& sysRoot);

    bool canSetBrightness() const override { return device_ && writable(); }
    bool needsPermission() const override { return device_ && !writable(); }
    std::optional<float> brightness(DisplayId display) override;
    void setBrightness(DisplayId display, float level) override;

    // The device in use, such as ".../backlight/intel_backlight"; none on a machine without one.
    const std::optional<std::filesystem::path>& device() const { return device_; }

private:
    // Asked each time: a rule or a group given meanwhile grants it without a restart.
    bool writable() const;

    std::optional<std::filesystem::path> device_;
};

}  // namespace orv
