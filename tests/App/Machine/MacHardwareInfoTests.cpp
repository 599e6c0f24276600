#include "App/Machine/MacHardwareInfo.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orv {
namespace {

MacHardwareInfo machine(std::string name, std::string identifier, std::optional<int> width = std::nullopt,
                        std::optional<int> height = std::nullopt, std::optional<std::string> chip = std::nullopt) {
    return {.modelName = std::move(name),
            .modelIdentifier = std::move(identifier),
            .chip = std::move(chip),
            .panelWidth = width,
            .panelHeight = height};
}

TEST(MacHardwareInfo, NamesTheModelFromItsIdentifierElseTheComputerElseTheFallback) {
    struct Case {
        HardwareReadings readings;
        MacHardwareInfo expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {{.modelIdentifier = "MacBookAir10,1", .computerName = "anna"}, machine("MacBook Air", "MacBookAir10,1")},
        // The longer family is tried first.
        {{.modelIdentifier = "iMacPro1,1"}, machine("iMac Pro", "iMacPro1,1")},
        {{.modelIdentifier = "iMac21,2"}, machine("iMac", "iMac21,2")},
        {{.modelIdentifier = "Macmini9,1"}, machine("Mac mini", "Macmini9,1")},
        {{.modelIdentifier = "MacStudio1,1"}, machine("Mac Studio", "MacStudio1,1")},
        // Families are matched in their own letter case only.
        {{.modelIdentifier = "macbookpro18,3", .computerName = "anna"}, machine("anna", "macbookpro18,3")},
        {{.modelIdentifier = "Standard PC (Q35 + ICH9, 2009)", .computerName = "builder"},
         machine("builder", "Standard PC (Q35 + ICH9, 2009)")},
        {{}, machine("Mac", "")},
        {{.chip = "Apple M2", .panelSize = PanelSize{2559.5, 1663.4}}, machine("Mac", "", 2560, 1663, "Apple M2")},
        // A size that is no number is no size at all.
        {{.panelSize = PanelSize{nan, 1600}}, machine("Mac", "")},
        {{.panelSize = PanelSize{1e12, 1600}}, machine("Mac", "")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MacHardwareInfo::make(c.readings, "Mac"), c.expected)
            << c.readings.modelIdentifier.value_or("(none)");
    }
}

TEST(MacHardwareInfo, TakesTheMajorOfAMacBookProIdentifierOnly) {
    struct Case {
        const char* identifier;
        std::optional<int> major;
    };
    const Case cases[] = {
        {"MacBookPro18,3", 18},           {"MacBookPro9", 9},
        {"MacBookPro,16,1", 16},          {"MacBookPro", std::nullopt},
        {"MacBookPro1x,2", std::nullopt}, {"MacBookPro99999999999,1", std::nullopt},
        {"MacBookAir10,1", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MacHardwareInfo::macBookProMajor(c.identifier), c.major) << c.identifier;
    }
}

TEST(MacHardwareInfo, AdapterWattagesByFamilyPanelAndGeneration) {
    struct Case {
        const char* label;
        MacHardwareInfo machine;
        std::optional<int> minimum;
        std::optional<int> fastCharge;
    };
    const Case cases[] = {
        {"16-inch, no major", machine("MacBook Pro", "", 3456, 2234), 140, 140},
        {"14-inch, no major", machine("MacBook Pro", "", 3024, 1964), 67, 96},
        {"13-inch, no major", machine("MacBook Pro", "", 2560, 1600), 61, std::nullopt},
        {"16-inch Intel", machine("MacBook Pro", "MacBookPro16,1", 3072, 1920), 96, std::nullopt},
        {"15-inch", machine("MacBook Pro", "MacBookPro15,1", 2880, 1800), 87, std::nullopt},
        {"portrait panel", machine("MacBook Pro", "", 2234, 3456), 140, 140},
        {"older, no panel", machine("MacBook Pro", "MacBookPro16,1"), 61, std::nullopt},
        {"newer, no panel", machine("MacBook Pro", "MacBookPro18,3"), 67, 96},
        {"no name, no panel", machine("", "MacBookPro18,3"), 67, 96},
        {"Air 15-inch", machine("MacBook Air", "", 2880, 1864), 35, 70},
        {"Air 13-inch tall", machine("MacBook Air", "", 2560, 1664), 30, 67},
        {"Air, no panel", machine("MacBook Air", "MacBookAir10,1"), 30, 67},
        {"Air 13-inch, no chip", machine("MacBook Air", "", 2560, 1600), 30, std::nullopt},
        {"MacBook", machine("MacBook", "MacBook10,1", 2304, 1440), 20, std::nullopt},
        {"Mac mini", machine("Mac mini", "Macmini9,1"), std::nullopt, std::nullopt},
        {"another computer", machine("builder", "Standard PC"), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.machine.minimumAdapterWatts(), c.minimum) << c.label;
        EXPECT_EQ(c.machine.fastChargeWatts(), c.fastCharge) << c.label;
    }
}

TEST(MacHardwareInfo, AnAirWithAShortPanelChargesFastOnlyWithALaterChip) {
    struct Case {
        std::optional<std::string> chip;
        bool fast;
    };
    const Case cases[] = {
        {std::nullopt, false}, {"Apple M1", false},    {"Apple M2", true},
        {"apple m3", true},    {"Apple M5 Pro", true}, {"Intel(R) Core(TM) i5-8210Y", false},
    };
    for (const Case& c : cases) {
        const MacHardwareInfo air = machine("MacBook Air", "", 2560, 1600, c.chip);
        EXPECT_EQ(air.fastChargeWatts(), c.fast ? std::optional(67) : std::nullopt) << c.chip.value_or("(none)");
    }
}

TEST(MacHardwareInfo, DeviceLabelAndCleanedDisplayNames) {
    InMemoryUserDefaults defaults;
    const LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{}; }};
    EXPECT_EQ(machine("MacBook Air", "").deviceLabel(texts), "MacBook");
    EXPECT_EQ(machine("macbook pro", "").deviceLabel(texts), "MacBook");
    EXPECT_EQ(machine("iMac", "").deviceLabel(texts), "iMac");
    EXPECT_EQ(machine("", "").deviceLabel(texts), "Mac");

    struct Case {
        const char* name;
        const char* cleaned;
    };
    const Case cases[] = {
        {"Color LCD", "Color LCD"},      {"  DELL U2720Q\n", "DELL U2720Q"},
        {"Built-in Retina Display", ""}, {"RETINA", ""},
        {"built-in panel", ""},          {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayNaming::externalDisplayName(c.name), c.cleaned) << c.name;
    }
}

}  // namespace
}  // namespace orv
