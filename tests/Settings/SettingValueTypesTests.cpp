#include "Settings/AutoMode.hpp"
#include "Settings/DisplayVisualModeSettings.hpp"
#include "Settings/LanguagePair.hpp"
#include "Settings/LayoutSwitchTrigger.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace orv {
namespace {

template <class E, std::size_t N>
std::vector<std::string> rawValues(const std::array<E, N>& cases) {
    std::vector<std::string> values;
    for (E value : cases) {
        values.emplace_back(toString(value));
        EXPECT_EQ(fromString<E>(toString(value)), value) << toString(value);
    }
    return values;
}

TEST(SettingEnumerations, AllCasesInOrderReadBackFromTheirRawValues) {
    EXPECT_EQ(rawValues(kAllAutoModes), (std::vector<std::string>{"off", "conservative", "normal", "aggressive"}));
    EXPECT_EQ(rawValues(kAllLanguagePairs), (std::vector<std::string>{"enRu"}));
    EXPECT_EQ(rawValues(kAllLayoutSwitchTriggers),
              (std::vector<std::string>{"off", "leftShift", "rightShift", "capsLock", "leftOption", "rightOption",
                                        "leftControl", "rightControl", "leftCommand", "rightCommand"}));
}

TEST(SettingEnumerations, OnlyTheExactRawValueReads) {
    for (const char* text : {"Conservative", "OFF", "", " off", "off ", "Normal", "0"}) {
        EXPECT_EQ(fromString<AutoMode>(text), std::nullopt) << '"' << text << '"';
    }
    for (const char* text : {"enru", "EnRu", "", "ruEn"}) {
        EXPECT_EQ(fromString<LanguagePair>(text), std::nullopt) << '"' << text << '"';
    }
    for (const char* text : {"LeftShift", "left Shift", "Left Shift", "", "capslock", "option"}) {
        EXPECT_EQ(fromString<LayoutSwitchTrigger>(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(SettingTitles, TranslatedWhereTheTableHasThemAndEnglishOtherwise) {
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / "ru.lproj");
    writeBytes(folder.path() / "ru.lproj/Localizable.strings",
               R"("Normal" = "Обычный"; "Off" = "Выкл."; "Left Shift" = "Левый Shift";)");
    const Bundle main(folder.path());
    InMemoryUserDefaults defaults;
    const LocalizedBundle bundle(main, defaults, [] { return SystemLanguages{}; });

    defaults.set("uiLanguage", "ru");
    EXPECT_EQ(localizedTitle(AutoMode::normal, bundle), "Обычный");
    EXPECT_EQ(localizedTitle(AutoMode::off, bundle), "Выкл.");
    EXPECT_EQ(localizedTitle(AutoMode::aggressive, bundle), "Aggressive");
    EXPECT_EQ(displayName(LayoutSwitchTrigger::leftShift, bundle), "Левый Shift");
    EXPECT_EQ(displayName(LayoutSwitchTrigger::off, bundle), "Выкл.");
    EXPECT_EQ(displayName(LayoutSwitchTrigger::rightCommand, bundle), "Right Command");

    defaults.set("uiLanguage", "de");
    EXPECT_EQ(localizedTitle(AutoMode::conservative, bundle), "Conservative");
    EXPECT_EQ(displayName(LayoutSwitchTrigger::capsLock, bundle), "Caps Lock");
}

TEST(SettingTitles, ProgramResourcesGiveEnglishWithEnglishChosen) {
    InMemoryUserDefaults defaults;
    defaults.set("uiLanguage", "en");
    const LocalizedBundle bundle(Bundle::main(), defaults, [] { return SystemLanguages{}; });
    EXPECT_EQ(localizedTitle(AutoMode::normal, bundle), "Normal");
    EXPECT_EQ(displayName(LayoutSwitchTrigger::leftOption, bundle), "Left Option");
}

TEST(DisplayVisualModeSettings, DecodesLenientlyAboutMissingMembersAndStrictlyAboutTypes) {
    struct Case {
        const char* json;
        std::optional<DisplayVisualModeSettings> expected;
    };
    const Case cases[] = {
        {R"({})", DisplayVisualModeSettings{0.0F, false}},
        {R"({"warmth": 0.25, "inverted": true})", DisplayVisualModeSettings{0.25F, true}},
        {R"({"warmth": 1.5})", DisplayVisualModeSettings{1.0F, false}},
        {R"({"warmth": -0.25, "inverted": true})", DisplayVisualModeSettings{0.0F, true}},
        {R"({"warmth": 1})", DisplayVisualModeSettings{1.0F, false}},
        {R"({"warmth": 18446744073709551615})", DisplayVisualModeSettings{1.0F, false}},
        {R"({"warmth": null, "inverted": null})", DisplayVisualModeSettings{0.0F, false}},
        {R"({"warmth": 0.5, "brightness": "high"})", DisplayVisualModeSettings{0.5F, false}},
        {R"({"warmth": "0.5"})", std::nullopt},
        {R"({"warmth": true})", std::nullopt},
        {R"({"inverted": 1})", std::nullopt},
        {R"({"inverted": "true"})", std::nullopt},
        {R"({"warmth": 1e39})", std::nullopt},
        {R"({"warmth": -1e300})", std::nullopt},
        {R"([0.5, true])", std::nullopt},
        {R"(0.5)", std::nullopt},
        {R"(null)", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayVisualModeSettings::fromJson(nlohmann::json::parse(c.json)), c.expected) << c.json;
    }
}

TEST(DisplayVisualModeSettings, RefusesAWarmthThatIsNotFinite) {
    for (const double warmth : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(DisplayVisualModeSettings::fromJson({{"warmth", warmth}}), std::nullopt) << warmth;
    }
}

TEST(DisplayVisualModeSettings, WritesBothMembersInShortFormAndReadsBackTheSameFloat) {
    EXPECT_EQ((DisplayVisualModeSettings{0.3F, true}).toJson().dump(), R"({"inverted":true,"warmth":0.3})");
    EXPECT_EQ((DisplayVisualModeSettings{}).toJson().dump(), R"({"inverted":false,"warmth":0.0})");

    for (const float warmth : {0.0F, 0.1F, 1.0F / 3.0F, 0.7F, 0.99999994F, 1e-7F, 1.0F}) {
        const DisplayVisualModeSettings settings{warmth, false};
        EXPECT_EQ(DisplayVisualModeSettings::fromJson(nlohmann::json::parse(settings.toJson().dump())), settings)
            << warmth;
    }
}

}  // namespace
}  // namespace orv
