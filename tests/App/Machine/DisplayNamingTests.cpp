#include "App/Machine/DisplayNaming.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(DisplayNaming, NamesTheMachinesOwnDisplayAndExternalOnesInBothLanguages) {
    const MacHardwareInfo macBook{.modelName = "MacBook Air", .modelIdentifier = "MacBookAir10,1"};
    const MacHardwareInfo iMac{.modelName = "iMac", .modelIdentifier = "iMac21,2"};
    const MacHardwareInfo unnamed{.modelName = "", .modelIdentifier = ""};
    const DisplayNamingInput builtIn{.isBuiltIn = true, .systemName = "Built-in Retina Display"};
    const DisplayNamingInput mainDisplay{.isTakenForOwn = true, .systemName = "DELL U2720Q"};
    struct Case {
        MacHardwareInfo machine;
        DisplayNamingInput display;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {macBook, builtIn, "MacBook display", "Дисплей MacBook"},
        {iMac, builtIn, "iMac display", "Дисплей iMac"},
        {unnamed, builtIn, "Mac display", "Дисплей Mac"},
        // The main display stands for the machine's own when none is built in.
        {macBook, mainDisplay, "MacBook display", "Дисплей MacBook"},
        {iMac, mainDisplay, "iMac display", "Дисплей iMac"},
        {macBook, {.systemName = " DELL U2720Q "}, "External display · DELL U2720Q", "Внешний дисплей · DELL U2720Q"},
        // A name that only says "the laptop's panel" says nothing about an external display.
        {macBook, {.systemName = "Built-in Retina Display"}, "External display", "Внешний дисплей"},
        {iMac, {.systemName = ""}, "External display", "Внешний дисплей"},
    };
    InMemoryUserDefaults defaults;
    const LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{}; }};
    for (const Case& c : cases) {
        defaults.set("uiLanguage", "en");
        EXPECT_EQ(displayName(c.display, c.machine, texts), c.english) << c.english;
        defaults.set("uiLanguage", "ru");
        EXPECT_EQ(displayName(c.display, c.machine, texts), c.russian) << c.russian;
    }
}

}  // namespace
}  // namespace orv
