#pragma once

#include "Displays/DisplayNaming.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace orv {

struct PanelSize {
    double width = 0;
    double height = 0;

    bool operator==(const PanelSize&) const = default;
};

// What the machine reports about itself, each piece absent when it could not be read.
struct HardwareReadings {
    // The firmware's product name, which on these machines is the model identifier ("MacBookPro18,3").
    std::optional<std::string> modelIdentifier{};
    // The processor's own description; taken only away from the main thread.
    std::optional<std::string> chip{};
    // The built-in panel's pixel width and height.
    std::optional<PanelSize> panelSize{};
    std::optional<std::string> computerName{};
};

// The machine's model, chip and built-in panel size, and the rules derived from them. A plain value; every
// function of it is pure.
struct MacHardwareInfo {
    std::string modelName;
    // May be empty when the firmware names nothing.
    std::string modelIdentifier{};
    std::optional<std::string> chip{};
    std::optional<int> panelWidth{};
    std::optional<int> panelHeight{};

    bool operator==(const MacHardwareInfo&) const = default;

    // The name comes from the identifier's family, else the computer's name, else `fallbackName` (the
    // string table's "Mac", looked up by the caller because the tables belong to the main thread).
    static MacHardwareInfo make(const HardwareReadings& readings, std::string_view fallbackName);

    // The marketing name of the identifier's family; the longer family wins ("iMacPro1,1" is an iMac Pro).
    static std::optional<std::string> modelNameForIdentifier(std::string_view identifier);
    // 18 for "MacBookPro18,3"; nothing for another family or an identifier without a number.
    static std::optional<int> macBookProMajor(std::string_view identifier);
    // What the names of displays are made from (DisplayNaming).
    MachineModel model() const { return {modelName, modelIdentifier}; }
    // "MacBook" for any MacBook, else the model name, else "Mac", in the interface language.
    std::string deviceLabel(const LocalizedBundle& texts) const;

    std::optional<int> minimumAdapterWatts() const;
    std::optional<int> fastChargeWatts() const;
    // Whether a MacBook Air with a panel of these sides charges fast.
    bool airSupportsFastCharge(int longSide, int shortSide) const;

    // The first that fits: a MacBook Pro, a MacBook Air, another MacBook, any other machine.
    enum class Family { macBookPro, macBookAir, macBook, other };
    Family family() const;
};

}  // namespace orv
