#include "UI/MenuPanel/DisplayCardText.hpp"

#include "Displays/LevelPercent.hpp"
#include "Settings/InterfaceBundle.hpp"

#include <cmath>
#include <cstdio>

namespace orv::DisplayCardText {
namespace {

constexpr const char* kSeparator = " · ";

std::string wattsText(double watts, const std::string& unit) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f ", watts);
    return buffer + unit;
}

std::string adapterText(int watts, const std::string& unit) {
    return std::to_string(watts) + " " + unit;
}

// Whole hours and minutes; nothing for less than a minute.
std::optional<std::string> timeText(const std::optional<int>& minutes) {
    if (!minutes || *minutes < 1) {
        return std::nullopt;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", *minutes / 60, *minutes % 60);
    return std::string(buffer);
}

}  // namespace

std::string percentText(const DisplayBrightnessController::Display& display) {
    return levelPercentText(display.brightnessKnown ? std::optional(display.value) : std::nullopt);
}

std::string modeLabel(const std::optional<DisplayBrightnessController::ModeOption>& mode) {
    if (!mode) {
        return "—";
    }
    return std::to_string(mode->width) + "×" + std::to_string(mode->height);
}

int modeIndex(double position) {
    return static_cast<int>(std::lround(position));
}

std::optional<DisplayBrightnessController::ModeOption> modeAt(
    const std::vector<DisplayBrightnessController::ModeOption>& modes, double position) {
    const long index = std::lround(position);
    if (index < 0 || static_cast<std::size_t>(index) >= modes.size()) {
        return std::nullopt;
    }
    return modes[static_cast<std::size_t>(index)];
}

std::string batteryLine(const PowerSnapshot& reading, const LocalizedBundle& texts) {
    const std::string unit = texts.localizedString("W", "W");
    std::vector<std::string> parts{reading.percentage ? std::to_string(*reading.percentage) + "%" : "—"};
    const std::optional<std::string> watts =
        reading.powerWatts ? std::optional(wattsText(*reading.powerWatts, unit)) : std::nullopt;
    const auto addTime = [&parts](const std::optional<int>& minutes) {
        if (const std::optional<std::string> time = timeText(minutes)) {
            parts.push_back(*time);
        }
    };
    switch (reading.state) {
        case ChargeState::charging:
            if (watts && reading.adapterWatts) {
                parts.push_back(*watts + " / " + adapterText(*reading.adapterWatts, unit));
            } else if (watts) {
                parts.push_back(*watts);
            } else if (reading.adapterWatts) {
                parts.push_back(adapterText(*reading.adapterWatts, unit));
            }
            addTime(reading.timeToFullMinutes);
            break;
        case ChargeState::charged: parts.push_back(texts.localizedString("Fully charged", "Fully charged")); break;
        case ChargeState::acIdle:
            if (reading.adapterWatts) {
                parts.push_back(adapterText(*reading.adapterWatts, unit));
            }
            break;
        case ChargeState::discharging:
            if (watts) {
                parts.push_back(*watts);
            }
            addTime(reading.timeToEmptyMinutes);
            break;
        case ChargeState::unknown: break;
    }
    std::string line = parts.front();
    for (std::size_t index = 1; index < parts.size(); ++index) {
        line += kSeparator + parts[index];
    }
    return line;
}

std::string batterySymbolName(const PowerSnapshot& reading) {
    if (reading.state == ChargeState::charging || reading.state == ChargeState::charged) {
        return "battery.100.bolt";
    }
    const std::int64_t percentage = reading.percentage.value_or(0);
    const char* level = percentage < 11   ? "0"
                        : percentage < 36 ? "25"
                        : percentage < 61 ? "50"
                        : percentage < 86 ? "75"
                                          : "100";
    return std::string("battery.") + level;
}

}  // namespace orv::DisplayCardText
