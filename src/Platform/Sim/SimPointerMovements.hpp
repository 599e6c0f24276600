#pragma once

#include "Platform/PointerMovements.hpp"
#include "Platform/Sim/SimPointer.hpp"

namespace orv {

// Every movement of the simulated pointer; how many watch it shows on the pointer's own signal.
class SimPointerMovements final : public PointerMovements {
public:
    explicit SimPointerMovements(SimPointer& pointer) : pointer_(pointer) {}

    Subscription watch(std::function<void()> moved) override {
        return pointer_.moved.connect([moved = std::move(moved)] { moved(); });
    }

private:
    SimPointer& pointer_;
};

}  // namespace orv
