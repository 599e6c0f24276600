#include "Platform/Sim/SimDisplayServices.hpp"

#include <algorithm>

namespace orv {
namespace {

class SimI2CChannel final : public DisplayI2CChannel {
public:
    SimI2CChannel(SimDisplays& displays, DisplayId id) : displays_(displays), id_(id) {}
    bool writeI2C(std::uint32_t chip, std::uint32_t dataAddress, std::span<const std::uint8_t> bytes) override {
        return displays_.writeI2C(id_, chip, dataAddress, bytes);
    }
    bool readI2C(std::uint32_t chip, std::uint32_t dataAddress, std::span<std::uint8_t> buffer) override {
        return displays_.readI2C(id_, chip, dataAddress, buffer);
    }

private:
    SimDisplays& displays_;
    DisplayId id_;
};

class SimOverlayWindow final : public BoostOverlayWindow {
public:
    SimOverlayWindow(SimDisplays& displays, DisplayId id) : displays_(displays), id_(id) {}
    void render(float gain, float alpha) override {
        if (SimDisplay* display = displays_.find(id_)) {
            display->overlay.gain = gain;
            display->overlay.alpha = alpha;
            ++display->overlay.renders;
        }
    }
    void close() override {
        if (SimDisplay* display = displays_.find(id_)) {
            display->overlay.open = false;
        }
    }

private:
    SimDisplays& displays_;
    DisplayId id_;
};

}  // namespace

std::vector<DisplayScreen> SimDisplayScreens::screens() {
    const std::lock_guard guard(displays_.lock());
    std::vector<DisplayScreen> screens;
    for (const SimDisplay& display : displays_.all()) {
        screens.push_back(displays_.placed(display));
    }
    return screens;
}

bool SimDisplayScreens::isBuiltin(DisplayId display) {
    const std::lock_guard guard(displays_.lock());
    const SimDisplay* found = displays_.find(display);
    return found != nullptr && found->screen.isBuiltin;
}

DisplayId SimDisplayScreens::mainDisplay() {
    const std::lock_guard guard(displays_.lock());
    return displays_.all().empty() ? 0 : displays_.all().front().screen.id;
}

DisplayIdentity SimDisplayScreens::identity(DisplayId display) {
    const std::lock_guard guard(displays_.lock());
    const SimDisplay* found = displays_.find(display);
    return found == nullptr ? DisplayIdentity{} : found->identity;
}

void SimGrayscale::setEnabled(bool enabled) {
    if (displays_.grayscale) {
        displays_.grayscale = enabled;
        ++switches_;
    }
}

Subscription SimDisplayScreens::observeReconfiguration(ReconfigurationCallback callback) {
    return displays_.reconfigured().connect(std::move(callback));
}

std::shared_ptr<DisplayI2CChannel> SimDisplayI2CChannels::channel(DisplayId display) {
    ++searches_;
    const std::lock_guard guard(displays_.lock());
    const SimDisplay* found = displays_.find(display);
    if (found == nullptr || found->screen.isBuiltin || !found->ddc) {
        return nullptr;
    }
    return std::make_shared<SimI2CChannel>(displays_, display);
}

std::optional<float> SimBuiltinBrightness::brightness(DisplayId display) {
    const std::lock_guard guard(displays_.lock());
    const SimDisplay* found = displays_.find(display);
    if (!available || found == nullptr || !found->screen.isBuiltin) {
        return std::nullopt;
    }
    return found->builtinBrightness;
}

void SimBuiltinBrightness::setBrightness(DisplayId display, float level) {
    const std::lock_guard guard(displays_.lock());
    SimDisplay* found = displays_.find(display);
    if (canSetBrightness() && found != nullptr && found->screen.isBuiltin) {
        found->builtinBrightness = level;
    }
}

std::optional<GammaTable> SimGammaTables::readTable(DisplayId display) {
    const std::lock_guard guard(displays_.lock());
    const SimDisplay* found = displays_.find(display);
    if (found == nullptr || found->gamma.red.empty()) {
        return std::nullopt;
    }
    return found->gamma;
}

void SimGammaTables::writeTable(DisplayId display, const GammaTable& table) {
    const std::lock_guard guard(displays_.lock());
    if (SimDisplay* found = displays_.find(display)) {
        found->gamma = table;
        ++found->gammaWrites;
    }
}

std::optional<std::vector<DisplayMode>> SimDisplayModes::allModes(DisplayId display) {
    const std::lock_guard guard(displays_.lock());
    const SimDisplay* found = displays_.find(display);
    if (found == nullptr || found->modes.empty()) {
        return std::nullopt;
    }
    return found->modes;
}

std::optional<DisplayMode> SimDisplayModes::currentMode(DisplayId display) {
    const std::lock_guard guard(displays_.lock());
    const SimDisplay* found = displays_.find(display);
    return found == nullptr ? std::nullopt : found->currentMode;
}

bool SimDisplayModes::setModePermanently(DisplayId display, const DisplayMode& mode) {
    const std::lock_guard guard(displays_.lock());
    SimDisplay* found = displays_.find(display);
    if (found == nullptr || found->refusesModeSwitch || std::ranges::find(found->modes, mode) == found->modes.end()) {
        return false;
    }
    found->currentMode = mode;
    return true;
}

std::optional<ScreenHeadroom> SimBoostOverlays::headroom(DisplayId display) {
    const std::lock_guard guard(displays_.lock());
    const SimDisplay* found = displays_.find(display);
    if (found == nullptr) {
        return std::nullopt;
    }
    return found->screen.headroom.value_or(ScreenHeadroom{});
}

std::unique_ptr<BoostOverlayWindow> SimBoostOverlays::makeOverlay(DisplayId display) {
    const std::lock_guard guard(displays_.lock());
    SimDisplay* found = displays_.find(display);
    if (found == nullptr || !displays_.overlaysAvailable) {
        return nullptr;
    }
    found->overlay.open = true;
    return std::make_unique<SimOverlayWindow>(displays_, display);
}

}  // namespace orv
