#pragma once

#include "Engine/InputSourceSwitching.hpp"
#include "Platform/Sim/SimKeyboard.hpp"

namespace orv {

// The engine's switching straight on the simulated keyboard: the switch takes effect at once, unverified.
class SimInputSourceSwitching final : public InputSourceSwitching {
public:
    explicit SimInputSourceSwitching(SimKeyboard& keyboard) : keyboard_(keyboard) {}

    void select(LayoutDirection direction) override;
    void toggle() override;
    std::optional<InputSourceLanguage> currentLanguage() const override;

private:
    SimKeyboard& keyboard_;
};

}  // namespace orv
