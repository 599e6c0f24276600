#include "Power/PowerPorts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using Side = BatteryPort::Side;

RawPortRecord port(std::string description, bool connected = false, bool powerOnly = false) {
    return {.description = std::move(description), .isConnected = connected, .isPowerOnly = powerOnly};
}

TEST(PowerPorts, ParsesOnlyNamedNumberedPorts) {
    struct Case {
        const char* description;
        bool parses;
        BatteryPort::Kind kind;
        std::int64_t index;
    };
    const Case cases[] = {
        {"Port-USB-C@1", true, BatteryPort::Kind::usbC, 1},
        {"Port-MagSafe 3@4", true, BatteryPort::Kind::magsafe, 4},
        {"port-magsafe@2", true, BatteryPort::Kind::magsafe, 2},
        // The number is what follows the first at sign, whole.
        {"USB-C@1@2", false, {}, 0},
        {"Port-USB-C", false, {}, 0},
        {"Port-USB-C@", false, {}, 0},
        {"Port-USB-C@x", false, {}, 0},
        {"Port-USB-C@-1", false, {}, 0},
        {"Port-USB-C@99999999999999999999", false, {}, 0},
        {"Port-USB-A@1", false, {}, 0},
        {"Port-usb-c@1", false, {}, 0},
    };
    for (const Case& c : cases) {
        const std::optional<PowerPorts::Parsed> parsed = PowerPorts::parsePort(port(c.description, true, true));
        ASSERT_EQ(parsed.has_value(), c.parses) << c.description;
        if (parsed) {
            EXPECT_EQ(parsed->id, c.description);
            EXPECT_EQ(parsed->kind, c.kind) << c.description;
            EXPECT_EQ(parsed->index, c.index) << c.description;
            EXPECT_TRUE(parsed->isConnected && parsed->isPowerOnly);
        }
    }
}

TEST(PowerPorts, SidesFollowTheUsbCCount) {
    struct Case {
        std::vector<RawPortRecord> raw;
        std::vector<Side> sides;
    };
    const Case cases[] = {
        {{port("USB-C@1"), port("USB-C@2"), port("USB-C@3"), port("MagSafe@1")},
         {Side::left, Side::left, Side::right, Side::left}},
        {{port("USB-C@1"), port("USB-C@2")}, {Side::left, Side::left}},
        {{port("USB-C@1"), port("USB-C@2"), port("USB-C@3"), port("USB-C@4")},
         {Side::left, Side::left, Side::right, Side::right}},
        {{port("USB-C@1")}, {Side::left}},
        // MagSafe stays left whatever its number; unparsable records drop out without shifting the rest.
        {{port("MagSafe@9"), port("USB-A@1"), port("USB-C@3")}, {Side::left, Side::right}},
    };
    for (const Case& c : cases) {
        std::vector<Side> sides;
        for (const BatteryPort& merged : PowerPorts::mergePorts(c.raw, false)) {
            sides.push_back(merged.side);
        }
        EXPECT_EQ(sides, c.sides) << c.raw.size() << " ports";
    }
}

TEST(PowerPorts, PicksTheOnePortThatCharges) {
    struct Case {
        const char* name;
        std::vector<RawPortRecord> raw;
        bool external;
        std::vector<bool> charging;
    };
    const Case cases[] = {
        {"MagSafe before USB-C", {port("USB-C@1", true), port("MagSafe@1", true)}, true, {false, true}},
        {"power-only before lower data port",
         {port("USB-C@2", true, true), port("USB-C@1", true)},
         true,
         {true, false}},
        {"lowest connected number",
         {port("USB-C@3", true), port("USB-C@2", true), port("USB-C@1")},
         true,
         {false, true, false}},
        {"equal numbers: the first", {port("USB-C@1", true), port("Port-USB-C@1", true)}, true, {true, false}},
        {"unplugged MagSafe does not charge", {port("MagSafe@1"), port("USB-C@1", true)}, true, {false, true}},
        {"not on external power", {port("MagSafe@1", true), port("USB-C@1", true, true)}, false, {false, false}},
        {"nothing connected", {port("USB-C@1"), port("USB-C@2")}, true, {false, false}},
    };
    for (const Case& c : cases) {
        std::vector<bool> charging;
        for (const BatteryPort& merged : PowerPorts::mergePorts(c.raw, c.external)) {
            charging.push_back(merged.isCharging);
        }
        EXPECT_EQ(charging, c.charging) << c.name;
    }
}

}  // namespace
}  // namespace orv
