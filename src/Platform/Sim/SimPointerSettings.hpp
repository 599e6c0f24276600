#pragma once

#include "Platform/PointerSettings.hpp"
#include "Platform/Sim/SimPointer.hpp"

namespace orv {

class SimPointerSettings final : public PointerSettings {
public:
    explicit SimPointerSettings(const SimPointer& pointer) : pointer_(pointer) {}

    TimeInterval doubleClickInterval() const override { return pointer_.doubleClickInterval; }

private:
    const SimPointer& pointer_;
};

}  // namespace orv
