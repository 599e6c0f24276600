#include "Platform/X11/X11LayoutSources.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(X11LayoutSources, NamesOneSourcePerGroupWithTheLayoutsLanguage) {
    struct Case {
        const char* layouts;
        const char* variants;
        std::vector<KeyboardInputSource> sources;
    };
    const Case cases[] = {
        {"us,ru", ",", {{"xkb:us", {"en"}}, {"xkb:ru", {"ru"}}}},
        {"ru,gb", "", {{"xkb:ru", {"ru"}}, {"xkb:gb", {"en"}}}},
        {"us,ru", "dvorak,phonetic", {{"xkb:us(dvorak)", {"en"}}, {"xkb:ru(phonetic)", {"ru"}}}},
        {"de,us", ",intl", {{"xkb:de", {"de"}}, {"xkb:us(intl)", {"en"}}}},
        {"us,ru,de,fr,ua", "", {{"xkb:us", {"en"}}, {"xkb:ru", {"ru"}}, {"xkb:de", {"de"}}, {"xkb:fr", {"fr"}}}},
        {"", "", {}},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(keyboardSourcesOfLayouts(testCase.layouts, testCase.variants), testCase.sources)
            << testCase.layouts << " / " << testCase.variants;
    }
}

}  // namespace
}  // namespace orv
