#include "Platform/X11/X11LayoutSources.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

const KeyboardInputSource kEnglish{"xkb:us", {"en"}};
const KeyboardInputSource kRussian{"xkb:ru", {"ru"}};
const KeyboardInputSource kGerman{"xkb:de", {"de"}};

TEST(X11LayoutSources, NamesOneSourcePerGroupFromTheSymbolsWithTheLayoutsLanguage) {
    struct Case {
        const char* symbols;
        std::size_t groups;
        std::vector<KeyboardInputSource> sources;
    };
    const Case cases[] = {
        {"pc+us+inet(evdev)", 1, {kEnglish}},
        {"pc+us+ru:2+inet(evdev)", 2, {kEnglish, kRussian}},
        {"pc+ru+gb:2+inet(evdev)", 2, {kRussian, {"xkb:gb", {"en"}}}},
        {"pc+us(dvorak)+ru(phonetic):2+inet(evdev)", 2, {{"xkb:us(dvorak)", {"en"}}, {"xkb:ru(phonetic)", {"ru"}}}},
        {"pc+us+ru:2+de:3+fr:4+inet(evdev)", 4, {kEnglish, kRussian, kGerman, {"xkb:fr", {"fr"}}}},
        // Vendor models: a part of their own before the layouts, layouts from the vendor's folder.
        {"macintosh_vndr/apple(alukbd)+macintosh_vndr/de+ru:2+inet(evdev)", 2, {kGerman, kRussian}},
        {"pc+sun_vndr/us+sun_vndr/ru:2+inet(evdev)", 2, {kEnglish, kRussian}},
        // Options after the layouts, some of them per group.
        {"pc+ru+inet(evdev)+group(alt_shift_toggle)", 1, {kRussian}},
        {"pc+us+ru:2+inet(evdev)+level3(ralt_alt):1+level3(ralt_alt):2+group(alt_shift_toggle)",
         2,
         {kEnglish, kRussian}},
        // The keyboard's groups decide where the list ends.
        {"pc+us+ru:2+inet(evdev)", 1, {kEnglish}},
        {"pc+us+inet(evdev)", 2, {kEnglish}},
        {"pc+us+de:3+inet(evdev)", 3, {kEnglish}},
        {"us", 1, {kEnglish}},
        {"", 1, {}},
        {"pc+us+inet(evdev)", 0, {}},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(keyboardSourcesOfSymbols(testCase.symbols, testCase.groups), testCase.sources)
            << testCase.symbols << " with " << testCase.groups << " groups";
    }
}

}  // namespace
}  // namespace orv
