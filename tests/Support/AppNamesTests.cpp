#include "Support/AppNames.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(AppNames, ShortAppNameIsTheLastPieceCapitalised) {
    struct Case {
        const char* bundleID;
        const char* name;
    };
    const Case cases[] = {
        {"com.tinyspeck.slackmacgap", "Slackmacgap"},
        {" org.gnome.TEXT editor\n", "Text Editor"},
        {"ru.yandex.браузер", "Браузер"},
        {"com.example..", "Example"},
        {"...", "..."},
        {" ", " "},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortAppName(c.bundleID), c.name) << '"' << c.bundleID << '"';
    }
}

}  // namespace
}  // namespace orv
