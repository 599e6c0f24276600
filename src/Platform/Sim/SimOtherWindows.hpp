#pragma once

#include "Platform/OtherWindows.hpp"
#include "Platform/Sim/SimWindows.hpp"

namespace orv {

// The other applications' windows over the simulated desktop; each application lists its windows through
// Accessibility in the order they stand on screen.
class SimOtherWindows final : public OtherWindows {
public:
    explicit SimOtherWindows(SimWindows& windows) : windows_(windows) {}

    std::vector<OnScreenWindow> onScreenWindows() override;
    std::optional<std::vector<std::optional<Rect>>> windowFrames(std::int32_t pid) override;
    bool setWindowPosition(std::int32_t pid, std::size_t window, Point origin) override;
    bool setWindowSize(std::int32_t pid, std::size_t window, double width, double height) override;

    int listReads() const { return listReads_; }

private:
    SimWindows& windows_;
    int listReads_ = 0;
};

}  // namespace orv
