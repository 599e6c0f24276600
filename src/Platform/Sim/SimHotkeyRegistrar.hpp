#pragma once

#include "Platform/HotkeyRegistrar.hpp"
#include "Platform/Sim/SimHotkeysState.hpp"

#include <utility>

namespace orv {

// The simulated desktop's global hot keys. A combination held elsewhere, or already the program's, is refused
// as existing, and so is Escape, which the system keeps for itself.
class SimHotkeyRegistrar final : public HotkeyRegistrar {
public:
    explicit SimHotkeyRegistrar(SimHotkeysState& state) : state_(state) {}

    Registration registerHotkey(std::uint32_t keyCode, std::uint32_t modifiers, HotkeyID id) override;
    void unregisterHotkey(HotkeyRef ref) override;
    void setPressHandler(PressHandler handler) override { state_.pressHandler = std::move(handler); }

private:
    SimHotkeysState& state_;
};

}  // namespace orv
