#include "UI/StatusMenu/DisplayRows.hpp"

#include "Displays/LevelPercent.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Support/Unicode.hpp"
#include "UI/StatusMenu/StatusMenuModel.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orv {
namespace {

bool containsFolded(const std::string& text, std::string_view part) {
    return unicode::caseFolded(text).find(unicode::caseFolded(part)) != std::string::npos;
}

}  // namespace

std::string cleanedDisplayName(const std::string& screenName) {
    std::string name = unicode::trimmed(screenName);
    if (containsFolded(name, "retina") || containsFolded(name, "built-in")) {
        return {};
    }
    return name;
}

std::string statusMenuDisplayName(const StatusMenuScreen& screen, DisplayID primaryDisplayID,
                                  const StatusMenuMachine& machine, const LocalizedBundle& texts) {
    const auto deviceDisplay = [&] {
        return filledFormat(texts.localizedString("%@ display", "%@ display"), machine.deviceLabel);
    };
    if (screen.isBuiltIn) {
        if (containsFolded(machine.modelName, "MacBook") || containsFolded(machine.modelIdentifier, "MacBook")) {
            return texts.localizedString("MacBook display", "MacBook display");
        }
        return deviceDisplay();
    }
    if (screen.id == primaryDisplayID) {
        return deviceDisplay();
    }
    const std::string external = texts.localizedString("External display", "External display");
    const std::string cleaned = cleanedDisplayName(screen.name);
    return cleaned.empty() ? external : external + " · " + cleaned;
}

int displayModeIndex(const std::optional<StatusMenuDisplayMode>& current,
                     const std::vector<StatusMenuDisplayMode>& modes) {
    if (modes.empty() || !current) {
        return 0;
    }
    const auto sameSize = std::ranges::find_if(modes, [&](const StatusMenuDisplayMode& mode) {
        return mode.width == current->width && mode.height == current->height;
    });
    if (sameSize != modes.end()) {
        return static_cast<int>(sameSize - modes.begin());
    }
    if (modes.size() == 1) {
        return 0;
    }
    const auto area = [](const StatusMenuDisplayMode& mode) {
        return static_cast<long long>(mode.width) * mode.height;
    };
    // min_element keeps the earlier of two equal distances.
    const auto nearest = std::ranges::min_element(
        modes, {}, [&](const StatusMenuDisplayMode& mode) { return std::llabs(area(mode) - area(*current)); });
    return static_cast<int>(nearest - modes.begin());
}

std::string resolutionText(const StatusMenuDisplayMode& mode, const LocalizedBundle& texts) {
    std::string text = std::to_string(mode.width) + " × " + std::to_string(mode.height);
    if (mode.width < mode.pixelWidth) {
        text += "  " + texts.localizedString("HiDPI", "HiDPI");
    }
    return text;
}

std::vector<DisplayRow> displayRows(const StatusMenuDisplays& displays, const StatusMenuMachine& machine,
                                    const PowerSnapshot& power, bool boostEnabled, const LocalizedBundle& texts) {
    const std::vector<StatusMenuScreen> screens = displays.screens();
    const auto builtIn = std::ranges::find_if(screens, &StatusMenuScreen::isBuiltIn);
    const DisplayID primary = builtIn != screens.end() ? builtIn->id : displays.mainDisplayID();
    const bool batteryLine = builtIn != screens.end() && power.isBatteryPresent;

    std::vector<DisplayRow> rows;
    for (const StatusMenuScreen& screen : screens) {
        DisplayRow row{.id = screen.id,
                       .name = statusMenuDisplayName(screen, primary, machine, texts),
                       .isBuiltIn = screen.isBuiltIn,
                       .controllable = displays.isBrightnessControllable(screen.id),
                       .headroom = boostEnabled && screen.canBoost ? 1.0F : 0.0F};
        const std::optional<float> brightness = displays.brightness(screen.id);
        row.sliderValue = std::min(row.headroom + 1.0F, brightness.value_or(0.5F));
        row.brightnessText = levelPercentText(brightness);
        row.modes = displays.modes(screen.id);
        row.modeIndex = displayModeIndex(displays.currentMode(screen.id), row.modes);
        if (!row.modes.empty()) {
            const std::size_t shown = static_cast<std::size_t>(row.modeIndex) < row.modes.size() ? row.modeIndex : 0;
            row.resolutionText = resolutionText(row.modes[shown], texts);
        } else {
            row.resolutionText = "—";
        }
        if (batteryLine && screen.id == builtIn->id) {
            row.power = power;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

float applyBrightnessSlider(StatusMenuDisplays& displays, DisplayID display, float sliderValue, float headroom,
                            double now) {
    const float clamped = std::clamp(sliderValue, 0.0F, headroom + 1.0F);
    const float value = displays.applyBoostEntryDetent(display, clamped, now);
    displays.setBrightness(display, value, headroom);
    return value;
}

std::optional<std::size_t> resolutionSliderIndex(double sliderValue, std::size_t modeCount) {
    if (modeCount == 0) {
        return std::nullopt;
    }
    const long rounded = std::lround(sliderValue);
    return static_cast<std::size_t>(std::clamp(rounded, 0L, static_cast<long>(modeCount) - 1));
}

}  // namespace orv
