#include "UI/StatusMenu/SimulatedStatusMenuDisplays.hpp"

#include <algorithm>
#include <utility>

namespace orv {

const SimulatedStatusMenuDisplays::Display* SimulatedStatusMenuDisplays::find(DisplayID display) const {
    const auto found = std::ranges::find_if(displays, [&](const Display& each) { return each.screen.id == display; });
    return found != displays.end() ? &*found : nullptr;
}

SimulatedStatusMenuDisplays::Display* SimulatedStatusMenuDisplays::find(DisplayID display) {
    return const_cast<Display*>(std::as_const(*this).find(display));
}

std::vector<StatusMenuScreen> SimulatedStatusMenuDisplays::screens() const {
    std::vector<StatusMenuScreen> screens;
    for (const Display& display : displays) {
        screens.push_back(display.screen);
    }
    return screens;
}

bool SimulatedStatusMenuDisplays::isBrightnessControllable(DisplayID display) const {
    const Display* found = find(display);
    return found != nullptr && found->controllable;
}

std::optional<float> SimulatedStatusMenuDisplays::brightness(DisplayID display) const {
    const Display* found = find(display);
    return found != nullptr ? found->brightness : std::nullopt;
}

void SimulatedStatusMenuDisplays::setBrightness(DisplayID display, float value, float boostHeadroom) {
    if (Display* found = find(display)) {
        found->brightness = value;
        lastHeadroom[display] = boostHeadroom;
    }
}

std::vector<StatusMenuDisplayMode> SimulatedStatusMenuDisplays::modes(DisplayID display) const {
    const Display* found = find(display);
    return found != nullptr ? found->modes : std::vector<StatusMenuDisplayMode>{};
}

std::optional<StatusMenuDisplayMode> SimulatedStatusMenuDisplays::currentMode(DisplayID display) const {
    const Display* found = find(display);
    return found != nullptr ? found->currentMode : std::nullopt;
}

bool SimulatedStatusMenuDisplays::setMode(DisplayID display, const StatusMenuDisplayMode& mode) {
    Display* found = find(display);
    if (found == nullptr || configurationFails) {
        return false;
    }
    found->currentMode = mode;
    return true;
}

}  // namespace orv
