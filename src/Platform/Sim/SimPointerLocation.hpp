#pragma once

#include "Platform/PointerLocation.hpp"
#include "Platform/Sim/SimPointer.hpp"

namespace orv {

class SimPointerLocation final : public PointerLocation {
public:
    explicit SimPointerLocation(const SimPointer& pointer) : pointer_(pointer) {}

    std::optional<Point> location() const override { return pointer_.location; }

private:
    const SimPointer& pointer_;
};

}  // namespace orv
