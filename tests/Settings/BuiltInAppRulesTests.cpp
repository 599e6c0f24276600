#include "Settings/BuiltInAppRules.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using Identifiers = std::set<std::string>;

TEST(BuiltInAppRules, BuiltInTables) {
    EXPECT_EQ(BuiltInAppRules::defaultBlacklist().size(), 36U);
    EXPECT_TRUE(BuiltInAppRules::defaultBlacklist().contains("com.mitchellh.ghostty"));

    const auto& profiles = BuiltInAppRules::defaultProfiles();
    EXPECT_EQ(profiles.size(), 37U);
    const auto countOf = [&profiles](AutoMode mode) {
        return std::count_if(profiles.begin(), profiles.end(), [mode](const auto& row) { return row.second == mode; });
    };
    EXPECT_EQ(countOf(AutoMode::aggressive), 3);
    EXPECT_EQ(countOf(AutoMode::off), 34);
}

TEST(BuiltInAppRules, EffectiveBlacklistCombinesBuiltInAndUserLists) {
    const Identifiers builtIn = BuiltInAppRules::defaultBlacklist();
    const auto without = [&builtIn](const std::string& identifier) {
        Identifiers result = builtIn;
        result.erase(identifier);
        return result;
    };
    const auto with = [&builtIn](const std::string& identifier) {
        Identifiers result = builtIn;
        result.insert(identifier);
        return result;
    };
    struct Case {
        const char* name;
        Identifiers user;
        Identifiers removedDefaults;
        Identifiers expected;
    };
    const Case cases[] = {
        {"built-in only", {}, {}, builtIn},
        {"user's own added", {"com.example.app"}, {}, with("com.example.app")},
        {"removed default is enabled", {}, {"com.apple.Terminal"}, without("com.apple.Terminal")},
        {"removed default stays enabled though the user lists it",
         {"com.apple.Terminal"},
         {"com.apple.Terminal"},
         without("com.apple.Terminal")},
        {"removing an unknown identifier does not enable the user's own",
         {"com.example.app"},
         {"com.example.app"},
         with("com.example.app")},
    };
    Identifiers asked = with("com.example.app");
    asked.insert("com.example.other");
    for (const Case& c : cases) {
        EXPECT_EQ(BuiltInAppRules::effectiveBlacklist(c.user, c.removedDefaults), c.expected) << c.name;
        // Asked one application at a time, the answer is membership in that set.
        for (const std::string& identifier : asked) {
            EXPECT_EQ(BuiltInAppRules::isDisabledApplication(identifier, c.user, c.removedDefaults),
                      c.expected.contains(identifier))
                << c.name << ": " << identifier;
        }
    }
}

TEST(BuiltInAppRules, ProfileModePrefersTheUserThenTheBuiltInThenTheFallback) {
    const std::map<std::string, AutoMode> userProfiles = {{"com.example.app", AutoMode::conservative},
                                                          {"com.apple.dt.Xcode", AutoMode::aggressive}};
    struct Case {
        std::optional<std::string> bundleID;
        Identifiers removedDefaults;
        AutoMode expected;
    };
    const Case cases[] = {
        {std::nullopt, {}, AutoMode::normal},
        {"com.apple.Notes", {}, AutoMode::aggressive},
        {"com.apple.Notes", {"com.apple.Notes"}, AutoMode::normal},
        {"com.jetbrains.GoLand", {}, AutoMode::off},
        {"Code", {}, AutoMode::off},
        {"com.apple.dt.Xcode", {}, AutoMode::aggressive},
        {"com.apple.dt.Xcode", {"com.apple.dt.Xcode"}, AutoMode::aggressive},
        {"com.example.app", {}, AutoMode::conservative},
        {"com.example.other", {}, AutoMode::normal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuiltInAppRules::profileMode(c.bundleID, userProfiles, c.removedDefaults, AutoMode::normal),
                  c.expected)
            << c.bundleID.value_or("(none)");
    }
}

}  // namespace
}  // namespace orv
