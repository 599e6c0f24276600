#pragma once

#include "Engine/InputSourceSwitching.hpp"
#include "Platform/Sim/SimKeyboard.hpp"

namespace orv {

// Selects the simulated keyboard's input source; the switch takes effect at once.
class SimInputSources final : public InputSourceSwitching {
public:
    explicit SimInputSources(SimKeyboard& keyboard) : keyboard_(keyboard) {}

    void select(LayoutDirection direction) override;
    void toggle() override;
    std::optional<InputSourceLanguage> currentLanguage() const override;

private:
    SimKeyboard& keyboard_;
};

}  // namespace orv
