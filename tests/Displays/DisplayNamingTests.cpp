#include "Displays/DisplayNaming.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(DisplayNaming, NamesTheBuiltInAndPrimaryDisplaysAfterTheMachineAndTheRestAsExternal) {
    InMemoryUserDefaults defaults;
    const LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{}; }};
    const MachineModel laptop{"MacBook Pro", "Mac15,3"};
    const MachineModel studio{"Mac Studio", "Mac13,1"};
    const MachineModel byIdentifier{"", "MacBookAir10,1"};
    const MachineModel unnamed{"", "Mac14,3"};
    struct Case {
        const char* localizedName;
        bool isBuiltin;
        bool isPrimary;
        MachineModel machine;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {"Built-in Retina Display", true, true, laptop, "MacBook display", "Дисплей MacBook"},
        {"Built-in Retina Display", true, true, byIdentifier, "MacBook display", "Дисплей MacBook"},
        {"Color LCD", true, true, unnamed, "Mac display", "Дисплей Mac"},
        {"Studio 27", false, true, studio, "Mac Studio display", "Дисплей Mac Studio"},
        {"  Studio 27\n", false, false, studio, "External display · Studio 27", "Внешний дисплей · Studio 27"},
        {"Studio RETINA 5K", false, false, laptop, "External display", "Внешний дисплей"},
        {"Built-In Panel", false, false, laptop, "External display", "Внешний дисплей"},
        {" ", false, false, laptop, "External display", "Внешний дисплей"},
    };
    for (const Case& c : cases) {
        defaults.set("uiLanguage", "en");
        EXPECT_EQ(DisplayNaming::displayName(c.localizedName, c.isBuiltin, c.isPrimary, c.machine, texts), c.english);
        defaults.set("uiLanguage", "ru");
        EXPECT_EQ(DisplayNaming::displayName(c.localizedName, c.isBuiltin, c.isPrimary, c.machine, texts), c.russian);
    }
}

TEST(DisplayNaming, FillsOnlyTheFirstPlaceholder) {
    EXPECT_EQ(DisplayNaming::filled("%@ display", "Mac"), "Mac display");
    EXPECT_EQ(DisplayNaming::filled("%@ %@ %d", "Mac"), "Mac %@ %d");
    EXPECT_EQ(DisplayNaming::filled("display", "Mac"), "display");
}

}  // namespace
}  // namespace orv
