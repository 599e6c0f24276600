#include "UI/StatusMenu/BatteryRowText.hpp"

#include "Settings/InterfaceBundle.hpp"

#include <cmath>
#include <vector>

namespace orv {
namespace {

constexpr double kSmoothing = 0.4;

std::optional<std::string> timeText(std::optional<int> minutes) {
    if (!minutes || *minutes < 1) {
        return std::nullopt;
    }
    const int remainder = *minutes % 60;
    return std::to_string(*minutes / 60) + ":" + (remainder < 10 ? "0" : "") + std::to_string(remainder);
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : " · ") + part;
    }
    return text;
}

}  // namespace

std::string BatteryRowText::watts(int value) const {
    return std::to_string(value) + " " + texts_.localizedString("W", "W");
}

std::optional<std::string> BatteryRowText::smoothedPowerText(std::optional<double> power) {
    if (!power) {
        smoothedWatts_.reset();
        return std::nullopt;
    }
    smoothedWatts_ = smoothedWatts_ ? *smoothedWatts_ + (*power - *smoothedWatts_) * kSmoothing : *power;
    return watts(static_cast<int>(std::lround(*smoothedWatts_)));
}

std::string BatteryRowText::text(const PowerSnapshot& snapshot) {
    const bool moving = snapshot.state == ChargeState::charging || snapshot.state == ChargeState::discharging;
    if (!moving) {
        smoothedWatts_.reset();
    }
    std::vector<std::string> parts{snapshot.percentage ? std::to_string(*snapshot.percentage) + "%" : "—"};
    const auto adapter = [&]() -> std::optional<std::string> {
        return snapshot.adapterWatts ? std::optional(watts(*snapshot.adapterWatts)) : std::nullopt;
    };
    std::optional<std::string> time;
    switch (snapshot.state) {
        case ChargeState::charging: {
            const std::optional<std::string> power = smoothedPowerText(snapshot.powerWatts);
            if (power && snapshot.adapterWatts) {
                parts.push_back(*power + " / " + *adapter());
            } else if (power || snapshot.adapterWatts) {
                parts.push_back(power ? *power : *adapter());
            }
            time = timeText(snapshot.timeToFullMinutes);
            break;
        }
        case ChargeState::charged:
            if (const auto rated = adapter()) {
                parts.push_back(*rated);
            }
            parts.push_back(texts_.localizedString("Fully charged", "Fully charged"));
            break;
        case ChargeState::acIdle:
            if (const auto rated = adapter()) {
                parts.push_back(*rated);
            }
            break;
        case ChargeState::discharging:
            if (const auto power = smoothedPowerText(snapshot.powerWatts)) {
                parts.push_back(*power);
            }
            time = timeText(snapshot.timeToEmptyMinutes);
            break;
        case ChargeState::unknown: break;
    }
    if (time) {
        parts.push_back(*time);
    } else if (moving && snapshot.isEstimateSettling) {
        parts.push_back(texts_.localizedString("Calculating…", "Calculating…"));
    }
    return joined(parts);
}

}  // namespace orv
