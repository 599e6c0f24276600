#include "Settings/AppProfilesStore.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/StoredText.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr std::string_view kProfilesKey = "appProfilesJSON";
constexpr std::string_view kRemovedKey = "removedDefaultAppProfilesJSON";

using Profiles = std::map<std::string, AutoMode>;
using Identifiers = std::set<std::string>;

TEST(AppProfilesStore, ReadsProfilesLeavingOutUnknownModes) {
    struct Case {
        const char* name;
        std::optional<PropertyListValue> stored;
        Profiles expected;
    };
    const Case cases[] = {
        {"absent", std::nullopt, {}},
        {"unknown mode left out", storedText(R"({"com.example.chat":"aggressive","com.example.ide":"sometimes"})"),
         {{"com.example.chat", AutoMode::aggressive}}},
        {"every mode",
         storedText(R"({"a":"off","b":"conservative","c":"normal","d":"aggressive","e":"Normal","f":""})"),
         {{"a", AutoMode::off}, {"b", AutoMode::conservative}, {"c", AutoMode::normal}, {"d", AutoMode::aggressive}}},
        {"a value that is not a string", storedText(R"({"com.example.chat":"aggressive","com.example.ide":1})"),
         {{"com.example.chat", AutoMode::aggressive}}},
        {"null value", storedText(R"({"com.example.chat":null})"), {}},
        {"array", storedText(R"(["com.example.chat"])"), {}},
        {"malformed", storedText(R"({"com.example.chat":"off")"), {}},
        {"text instead of data", PropertyListValue(R"({"com.example.chat":"off"})"), {}},
    };
    for (const Case& c : cases) {
        InMemoryUserDefaults defaults;
        if (c.stored) {
            defaults.set(kProfilesKey, *c.stored);
        }
        EXPECT_EQ(AppProfilesStore(defaults).profiles(), c.expected) << c.name;
    }
}

// The engine reads the profiles for every word: a bad member is logged once, other settings changing in between,
// and a new value is read at once.
TEST(AppProfilesStore, ABadMemberIsLoggedOnceAcrossReads) {
    InMemoryUserDefaults defaults;
    defaults.set(kProfilesKey, storedText(R"({"com.example.chat":"normal","com.example.ide":1})"));
    const AppProfilesStore store(defaults);
    const LogCapture log;
    for (int word = 0; word < 3; ++word) {
        EXPECT_EQ(store.profiles(), (Profiles{{"com.example.chat", AutoMode::normal}}));
        defaults.set("anotherSetting", std::int64_t{word});
    }
    EXPECT_EQ(log.entries().size(), 1u);

    defaults.set(kProfilesKey, storedText(R"({"com.example.chat":"off"})"));
    EXPECT_EQ(store.profiles(), (Profiles{{"com.example.chat", AutoMode::off}}));
}

TEST(AppProfilesStore, ReadsOnlyBuiltInRemovedDefaults) {
    struct Case {
        const char* name;
        std::optional<PropertyListValue> stored;
        Identifiers expected;
    };
    const Case cases[] = {
        {"absent", std::nullopt, {}},
        {"built-in kept, others dropped",
         storedText(R"(["com.example.app","com.apple.Notes","com.apple.Terminal","com.jetbrains.CLion"])"),
         {"com.apple.Notes", "com.jetbrains.CLion"}},
        {"a number among strings", storedText(R"(["com.apple.Notes",3])"), {"com.apple.Notes"}},
        {"object", storedText(R"({"com.apple.Notes":true})"), {}},
        {"malformed", storedText(R"(["com.apple.Notes")"), {}},
        {"text instead of data", PropertyListValue(R"(["com.apple.Notes"])"), {}},
    };
    for (const Case& c : cases) {
        InMemoryUserDefaults defaults;
        if (c.stored) {
            defaults.set(kRemovedKey, *c.stored);
        }
        EXPECT_EQ(AppProfilesStore(defaults).removedDefaultProfiles(), c.expected) << c.name;
    }
}

TEST(AppProfilesStore, SavesRemovedDefaultsSortedAndOnlyBuiltIn) {
    struct Case {
        Identifiers given;
        const char* stored;
        Identifiers readBack;
    };
    const Case cases[] = {
        {{"com.example.app"}, "[]", {}},
        {{"com.sublimetext.4", "com.apple.Notes"}, R"(["com.apple.Notes","com.sublimetext.4"])",
         {"com.apple.Notes", "com.sublimetext.4"}},
        {{"ru.keepcoder.Telegram", "com.example.app", "com.apple.dt.Xcode"},
         R"(["com.apple.dt.Xcode","ru.keepcoder.Telegram"])", {"com.apple.dt.Xcode", "ru.keepcoder.Telegram"}},
    };
    for (const Case& c : cases) {
        InMemoryUserDefaults defaults;
        defaults.set(kRemovedKey, storedText(R"(["com.apple.Notes","com.jetbrains.GoLand"])"));
        AppProfilesStore store(defaults);
        store.saveRemovedDefaultProfiles(c.given);
        EXPECT_EQ(textStoredUnder(defaults, kRemovedKey), c.stored);
        EXPECT_EQ(store.removedDefaultProfiles(), c.readBack) << c.stored;
    }
}

TEST(AppProfilesStore, SavingProfilesReplacesTheStoredMap) {
    InMemoryUserDefaults defaults;
    AppProfilesStore store(defaults);
    store.saveProfiles({{"com.example.chat", AutoMode::aggressive}, {"com.example.ide", AutoMode::off}});
    store.saveProfiles({{"com.example.ide", AutoMode::normal}, {"com.example.notes", AutoMode::conservative}});

    EXPECT_EQ(textStoredUnder(defaults, kProfilesKey),
              R"({"com.example.ide":"normal","com.example.notes":"conservative"})");
    EXPECT_EQ(store.profiles(),
              (Profiles{{"com.example.ide", AutoMode::normal}, {"com.example.notes", AutoMode::conservative}}));

    store.saveProfiles({});
    EXPECT_EQ(textStoredUnder(defaults, kProfilesKey), "{}");
    EXPECT_TRUE(store.profiles().empty());
}

TEST(AppProfilesStore, AnIdentifierThatCannotBeEncodedLeavesTheStoredMapAlone) {
    InMemoryUserDefaults defaults;
    AppProfilesStore store(defaults);
    store.saveProfiles({{"com.example.chat", AutoMode::aggressive}});

    const LogCapture log;
    store.saveProfiles({{"com.example.chat", AutoMode::off}, {"com.bad\xFF", AutoMode::off}});
    EXPECT_EQ(store.profiles(), (Profiles{{"com.example.chat", AutoMode::aggressive}}));
    EXPECT_TRUE(log.contains("not saving appProfilesJSON"));
}

TEST(AppProfilesStore, RemoveAllRemovesBothKeysOnly) {
    InMemoryUserDefaults defaults;
    AppProfilesStore store(defaults);
    store.saveProfiles({{"com.example.chat", AutoMode::aggressive}});
    store.saveRemovedDefaultProfiles({"com.apple.Notes"});
    defaults.set("customTermsJSON", storedText("[]"));

    store.removeAll();
    EXPECT_FALSE(defaults.contains(kProfilesKey));
    EXPECT_FALSE(defaults.contains(kRemovedKey));
    EXPECT_TRUE(defaults.contains("customTermsJSON"));
}

TEST(AppProfilesStore, SharedStoreReadsTheInstalledDefaults) {
    static InMemoryUserDefaults installed;
    installed.set(kProfilesKey, storedText(R"({"com.example.chat":"normal"})"));

    AppProfilesStore::installShared(installed);
    EXPECT_EQ(AppProfilesStore::shared().profiles(), (Profiles{{"com.example.chat", AutoMode::normal}}));
    AppProfilesStore::shared().saveRemovedDefaultProfiles({"com.apple.Notes"});
    EXPECT_EQ(textStoredUnder(installed, kRemovedKey), R"(["com.apple.Notes"])");
}

}  // namespace
}  // namespace orv
