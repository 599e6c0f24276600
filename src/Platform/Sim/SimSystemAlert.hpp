#pragma once

#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/SystemAlert.hpp"

namespace orv {

// Counts the beeps on the simulated desktop.
class SimSystemAlert final : public SystemAlert {
public:
    explicit SimSystemAlert(SimDesktop& desktop) : desktop_(desktop) {}

    void beep() override { ++desktop_.beeps; }

private:
    SimDesktop& desktop_;
};

}  // namespace orv
