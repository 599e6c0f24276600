#pragma once

#include "Power/ChargerAdvice.hpp"
#include "Power/PowerSnapshot.hpp"
#include "UI/Kit/OVBadgeTone.hpp"
#include "UI/Kit/OVColor.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace orv {

class LocalizedBundle;

// What the Power page shows, worked out from one reading. Texts that a kit component looks up itself stay
// English; every other text is ready to show. Decimals take the view's own separator.

struct PowerBadge {
    std::string text;
    OVBadgeTone tone = OVBadgeTone::neutral;

    bool operator==(const PowerBadge&) const = default;
};

PowerBadge chargeStatusBadge(const PowerSnapshot& snapshot);

struct EstimateCell {
    std::string_view symbol;
    std::string title;
    std::string value;

    bool operator==(const EstimateCell&) const = default;
};

// Charge time, battery life, live power and full-charge capacity, left to right; titles looked up.
std::vector<EstimateCell> estimateCells(const PowerSnapshot& snapshot, const LocalizedBundle& texts,
                                        std::string_view decimalSeparator);

struct AdviceLook {
    std::string_view symbol;
    KitColor symbolColor;
    OVBadgeTone tone = OVBadgeTone::neutral;

    bool operator==(const AdviceLook&) const = default;
};

AdviceLook adviceLook(ChargerAdviceStatus status);

// The adapter, minimum and fast-charge wattages that are known, in that order.
std::vector<PowerBadge> wattageChips(const ChargerAdvice& advice, const LocalizedBundle& texts);

struct DetailRow {
    std::string label;
    std::string value;

    bool operator==(const DetailRow&) const = default;
};

// Only the readings the battery gives; labels stay English for the row to look up.
std::vector<DetailRow> powerDetailRows(const PowerSnapshot& snapshot, const LocalizedBundle& texts,
                                       std::string_view decimalSeparator);

}  // namespace orv
