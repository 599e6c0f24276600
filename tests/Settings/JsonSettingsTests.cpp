#include "Settings/SettingsStore.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>

namespace orv {
namespace {

using Identifiers = SettingsStore::IdentifierSet;
using Modes = SettingsStore::DisplayVisualModes;

constexpr std::string_view kUserKey = "userBlacklistJSON";
constexpr std::string_view kRemovedBlacklistKey = "removedDefaultBlacklistJSON";
constexpr std::string_view kExcludedKey = "clipboardHistoryExcludedBundleIDs";

// The three application lists behave alike; each is reached through its own members.
struct List {
    const char* name;
    std::string_view key;
    std::function<Identifiers(const SettingsStore&)> read;
    std::function<void(SettingsStore&, const Identifiers&)> write;
};

const List kLists[] = {
    {"user blacklist", kUserKey, &SettingsStore::userBlacklist, &SettingsStore::setUserBlacklist},
    {"removed defaults", kRemovedBlacklistKey, &SettingsStore::removedDefaultBlacklist,
     &SettingsStore::setRemovedDefaultBlacklist},
    {"clipboard exclusions", kExcludedKey, &SettingsStore::clipboardExcludedBundleIDs,
     &SettingsStore::setClipboardExcludedBundleIDs},
};

TEST(JsonSettings, ListsReadTheStringsOfAnArray) {
    struct Case {
        const char* name;
        std::optional<PropertyListValue> stored;
        Identifiers expected;
    };
    const Case cases[] = {
        {"absent", std::nullopt, {}},
        {"empty array", "[]", {}},
        {"duplicates collapse", R"(["com.b","com.a","com.b"])", {"com.a", "com.b"}},
        {"any JSON spacing and escapes", " [ \"com.\\u00e9t\\u00e9\" ]\n", {"com.\u00e9t\u00e9"}},
        {"not JSON", "com.a, com.b", {}},
        {"object", R"({"com.a":true})", {}},
        {"one string", R"("com.a")", {}},
        {"a number among strings", R"(["com.a",1])", {"com.a"}},
        {"null among strings", R"(["com.a",null])", {"com.a"}},
        {"nested array", R"([["com.a"]])", {}},
        {"trailing text", R"(["com.a"] ["com.b"])", {}},
        {"data instead of text", PropertyListValue(PropertyListValue::Data{'[', ']'}), {}},
    };
    for (const List& list : kLists) {
        for (const Case& c : cases) {
            InMemoryUserDefaults defaults;
            if (c.stored) {
                defaults.set(list.key, *c.stored);
            }
            const SettingsStore store(defaults);
            EXPECT_EQ(list.read(store), c.expected) << list.name << ": " << c.name;
            // Reading never repairs the stored text.
            EXPECT_EQ(defaults.object(list.key), c.stored) << list.name << ": " << c.name;
        }
    }
}

TEST(JsonSettings, ListReadsFollowTheStoredText) {
    for (const List& list : kLists) {
        SCOPED_TRACE(list.name);
        InMemoryUserDefaults defaults;
        defaults.set(list.key, R"(["com.apple.Terminal"])");
        SettingsStore store(defaults);
        SettingsStore otherStore(defaults);
        ASSERT_EQ(list.read(store), Identifiers{"com.apple.Terminal"});

        // Written behind the store's back, as the reset does.
        defaults.set(list.key, "[]");
        EXPECT_EQ(list.read(store), Identifiers{});

        defaults.set(list.key, "not a list");
        EXPECT_EQ(list.read(store), Identifiers{});
        defaults.set(list.key, R"(["com.apple.Spotlight"])");
        EXPECT_EQ(list.read(store), Identifiers{"com.apple.Spotlight"});

        // Another instance over the same defaults writes; this one's cache no longer matches the text.
        list.write(otherStore, {"com.apple.Terminal", "com.raycast.macos"});
        EXPECT_EQ(list.read(store), (Identifiers{"com.apple.Terminal", "com.raycast.macos"}));
    }
}

TEST(JsonSettings, WrittenListsAreSortedByCodePoint) {
    struct Case {
        Identifiers given;
        const char* stored;
    };
    const Case cases[] = {
        {{"com.b", "com.a"}, R"(["com.a","com.b"])"},
        {{}, "[]"},
        // U+FF61 sorts before U+1F600 by code point, though not by UTF-16 code unit.
        {{"\U0001F600", "\uFF61", "z", "Z"}, "[\"Z\",\"z\",\"\uFF61\",\"\U0001F600\"]"},
        {{"com.\"quoted\""}, R"(["com.\"quoted\""])"},
    };
    for (const Case& c : cases) {
        for (const List& list : {kLists[0], kLists[2]}) {
            InMemoryUserDefaults defaults;
            SettingsStore store(defaults);
            list.write(store, c.given);
            EXPECT_EQ(defaults.string(list.key), c.stored) << list.name;
            EXPECT_EQ(list.read(store), c.given) << list.name << ": " << c.stored;
        }
    }
}

TEST(JsonSettings, RemovedDefaultsKeepOnlyBuiltInApplications) {
    InMemoryUserDefaults defaults;
    SettingsStore store(defaults);
    store.setRemovedDefaultBlacklist({"com.example.editor", "com.raycast.macos", "com.apple.Terminal"});
    EXPECT_EQ(defaults.string(kRemovedBlacklistKey), R"(["com.apple.Terminal","com.raycast.macos"])");
    EXPECT_EQ(store.removedDefaultBlacklist(), (Identifiers{"com.apple.Terminal", "com.raycast.macos"}));
}

TEST(JsonSettings, AListThatCannotBeEncodedIsNotWritten) {
    for (const List& list : {kLists[0], kLists[2]}) {
        SCOPED_TRACE(list.name);
        InMemoryUserDefaults defaults;
        SettingsStore store(defaults);
        list.write(store, {"com.apple.Terminal"});
        int signals = 0;
        const Subscription subscription = store.subscribe([&] { ++signals; });
        const LogCapture log;

        list.write(store, {"com.apple.Spotlight", "com.bad\xFF"});
        EXPECT_EQ(defaults.string(list.key), R"(["com.apple.Terminal"])");
        EXPECT_EQ(list.read(store), Identifiers{"com.apple.Terminal"});
        EXPECT_EQ(signals, 0);
        EXPECT_TRUE(log.contains("not saving " + std::string(list.key)));
    }
}

TEST(JsonSettings, BlacklistEditsKeepBuiltInAndUserListsApart) {
    constexpr const char* kTerminal = "com.apple.Terminal";
    struct Case {
        const char* name;
        const char* user;
        const char* removed;
        std::function<void(SettingsStore&)> edit;
        const char* expectedUser;
        const char* expectedRemoved;
        std::string_view checked;
        bool effective;  // whether `checked` is in the effective blacklist afterwards
        int signals;
    };
    const Case cases[] = {
        {"adding a re-enabled built-in one disables it again", "[]", R"(["com.apple.Terminal"])",
         [&](SettingsStore& s) { s.addToBlacklist(kTerminal); }, "[]", "[]", kTerminal, true, 2},
        {"a built-in one never joins the user's list", R"(["com.apple.Terminal"])", "[]",
         [&](SettingsStore& s) { s.addToBlacklist(kTerminal); }, "[]", "[]", kTerminal, true, 2},
        {"adding another one", R"(["com.example.b"])", "[]",
         [](SettingsStore& s) { s.addToBlacklist("com.example.a"); }, R"(["com.example.a","com.example.b"])", "[]",
         "com.example.a", true, 1},
        {"identifiers compare exactly", "[]", R"(["com.apple.Terminal"])",
         [](SettingsStore& s) { s.addToBlacklist("COM.APPLE.TERMINAL"); }, R"(["COM.APPLE.TERMINAL"])",
         R"(["com.apple.Terminal"])", kTerminal, false, 1},
        {"removing a built-in one re-enables it", R"(["com.apple.Terminal"])", "[]",
         [&](SettingsStore& s) { s.removeFromBlacklist(kTerminal); }, "[]", R"(["com.apple.Terminal"])", kTerminal,
         false, 2},
        {"removing a user's one", R"(["com.example.a","com.example.b"])", "[]",
         [](SettingsStore& s) { s.removeFromBlacklist("com.example.a"); }, R"(["com.example.b"])", "[]",
         "com.example.a", false, 1},
        {"removing is not trimmed", R"(["com.example.a"])", "[]",
         [](SettingsStore& s) { s.removeFromBlacklist(" com.example.a"); }, R"(["com.example.a"])", "[]",
         "com.example.a", true, 1},
        {"restoring the built-in list", R"(["com.example.a"])", R"(["com.apple.Spotlight","com.apple.Terminal"])",
         [](SettingsStore& s) { s.restoreDefaultBlacklist(); }, R"(["com.example.a"])", "[]", kTerminal, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryUserDefaults defaults;
        defaults.set(kUserKey, c.user);
        defaults.set(kRemovedBlacklistKey, c.removed);
        SettingsStore store(defaults);
        int signals = 0;
        const Subscription subscription = store.subscribe([&] { ++signals; });
        c.edit(store);
        EXPECT_EQ(defaults.string(kUserKey), c.expectedUser);
        EXPECT_EQ(defaults.string(kRemovedBlacklistKey), c.expectedRemoved);
        EXPECT_EQ(store.effectiveBlacklist().contains(std::string(c.checked)), c.effective);
        EXPECT_EQ(signals, c.signals);
    }
}

TEST(JsonSettings, ClipboardExclusionsTrimWhatIsAddedOnly) {
    struct Case {
        const char* name;
        std::function<void(SettingsStore&)> edit;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {"blanks and line breaks around", [](SettingsStore& s) { s.addClipboardExcludedBundleID(" \tcom.b\r\n"); },
         R"(["com.a","com.b"])"},
        {"ideographic space and next line",
         [](SettingsStore& s) { s.addClipboardExcludedBundleID("com.b\u3000\u0085"); }, R"(["com.a","com.b"])"},
        {"nothing but white space", [](SettingsStore& s) { s.addClipboardExcludedBundleID(" \u00a0\u2028\u2029\v\f"); },
         R"(["com.a"])"},
        {"a zero-width space is no blank", [](SettingsStore& s) { s.addClipboardExcludedBundleID("\u200bcom.b"); },
         "[\"com.a\",\"\u200bcom.b\"]"},
        {"removing matches exactly", [](SettingsStore& s) { s.removeClipboardExcludedBundleID("com.a "); },
         R"(["com.a"])"},
        {"removing", [](SettingsStore& s) { s.removeClipboardExcludedBundleID("com.a"); }, "[]"},
    };
    for (const Case& c : cases) {
        InMemoryUserDefaults defaults;
        defaults.set(kExcludedKey, R"(["com.a"])");
        SettingsStore store(defaults);
        int signals = 0;
        const Subscription subscription = store.subscribe([&] { ++signals; });
        c.edit(store);
        EXPECT_EQ(defaults.string(kExcludedKey), c.stored) << c.name;
        EXPECT_EQ(signals, std::string_view(c.name) == "nothing but white space" ? 0 : 1) << c.name;
    }
}

TEST(JsonSettings, HotkeysDecodeStrictly) {
    struct Case {
        const char* text;
        std::optional<Hotkey> expected;
    };
    const Case cases[] = {
        {R"({"keyCode":49,"modifiers":2048})", Hotkey{49, 2048}},
        {R"( {"modifiers":0, "keyCode":0, "label":"extra"} )", Hotkey{0, 0}},
        {R"({"keyCode":4294967295,"modifiers":4294967295})", Hotkey{4294967295U, 4294967295U}},
        {"", std::nullopt},
        {R"({"keyCode":53,"modifiers":0})", std::nullopt},
        {R"({"keyCode":53,"modifiers":4096})", std::nullopt},
        {R"({"keyCode":49})", std::nullopt},
        {R"({"modifiers":2048})", std::nullopt},
        {R"({"keyCode":4294967296,"modifiers":0})", std::nullopt},
        {R"({"keyCode":49,"modifiers":18446744073709551617})", std::nullopt},
        {R"({"keyCode":-1,"modifiers":0})", std::nullopt},
        {R"({"keyCode":49.0,"modifiers":0})", Hotkey{49, 0}},
        {R"({"keyCode":49.5,"modifiers":0})", std::nullopt},
        {R"({"keyCode":"49","modifiers":0})", std::nullopt},
        {R"({"keyCode":null,"modifiers":0})", std::nullopt},
        {R"([49,2048])", std::nullopt},
        {R"({"keyCode":49,"modifiers":2048)", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingsStore::decodeHotkey(c.text), c.expected) << c.text;
    }

    // JSON built in code holds signed numbers; the same bounds apply.
    EXPECT_EQ(Hotkey::fromJson({{"keyCode", 6}, {"modifiers", 6144}}), (Hotkey{6, 6144}));
    EXPECT_EQ(Hotkey::fromJson({{"keyCode", -6}, {"modifiers", 6144}}), std::nullopt);
    EXPECT_EQ(Hotkey::fromJson({{"keyCode", std::int64_t{1} << 32}, {"modifiers", 0}}), std::nullopt);
}

TEST(JsonSettings, HotkeysEncodeCompactlyAndRoundTrip) {
    EXPECT_EQ(SettingsStore::encodeHotkey({49, 2048}), R"({"keyCode":49,"modifiers":2048})");
    for (const Hotkey hotkey : {Hotkey{0, 0}, Hotkey{9, 6144}, Hotkey{4294967295U, 4294967295U}}) {
        EXPECT_EQ(SettingsStore::decodeHotkey(SettingsStore::encodeHotkey(hotkey)), hotkey);
    }
}

TEST(JsonSettings, HotkeyViewsFallBackToTheirBuiltInChords) {
    struct View {
        std::string_view key;
        HotkeyAction action;
        Hotkey builtIn;
    };
    const View views[] = {
        {"fixLastWordHotkey", HotkeyAction::fixLastWord, {49, Hotkey::kOption}},
        {"fixSelectionHotkey", HotkeyAction::fixSelection, {49, Hotkey::kShift | Hotkey::kOption}},
        {"undoLastCorrectionHotkey", HotkeyAction::undoLastCorrection, {6, Hotkey::kControl | Hotkey::kOption}},
        {"clipboardHistoryHotkey", HotkeyAction::clipboardHistory, {9, Hotkey::kControl | Hotkey::kOption}},
        {"systemCopyHotkey", HotkeyAction::systemCopy, {8, Hotkey::kCommand}},
        {"systemPasteHotkey", HotkeyAction::systemPaste, {9, Hotkey::kCommand}},
    };
    const Hotkey chosen{Hotkey::kZKey, Hotkey::kCommand | Hotkey::kShift};
    for (const View& view : views) {
        SCOPED_TRACE(view.key);
        InMemoryUserDefaults defaults;
        SettingsStore store(defaults);
        EXPECT_EQ(store.hotkey(view.action), view.builtIn);

        store.setHotkey(view.action, chosen);
        EXPECT_EQ(defaults.string(view.key), R"({"keyCode":6,"modifiers":768})");
        EXPECT_EQ(store.hotkey(view.action), chosen);

        // Escape is stored as given but reads as the built-in chord.
        store.setHotkey(view.action, {Hotkey::kEscapeKey, 0});
        EXPECT_EQ(defaults.string(view.key), R"({"keyCode":53,"modifiers":0})");
        EXPECT_EQ(store.hotkey(view.action), view.builtIn);

        for (const char* unreadable : {"", "{}", R"({"keyCode":6})"}) {
            defaults.set(view.key, unreadable);
            EXPECT_EQ(store.hotkey(view.action), view.builtIn) << unreadable;
        }
    }
}

TEST(JsonSettings, VisualModesDecodeClampedWithoutNeutralDisplays) {
    struct Case {
        const char* name;
        const char* text;
        Modes expected;
    };
    const Case cases[] = {
        {"empty object", "{}", {}},
        {"both members", R"({"d1":{"warmth":0.5,"inverted":true}})", {{"d1", {0.5F, true}}}},
        {"missing members take defaults", R"({"d1":{"warmth":0.3},"d2":{"inverted":true},"d3":{}})",
         {{"d1", {0.3F, false}}, {"d2", {0.0F, true}}}},
        {"barely warm is neutral", R"({"d1":{"warmth":0.0005,"inverted":false},"d2":{"warmth":0.001}})", {}},
        {"just warm enough", R"({"d1":{"warmth":0.002}})", {{"d1", {0.002F, false}}}},
        {"too warm", R"({"d1":{"warmth":1.7,"inverted":false}})", {{"d1", {1.0F, false}}}},
        {"below zero", R"({"d1":{"warmth":-0.2,"inverted":true}})", {{"d1", {0.0F, true}}}},
        {"a string warmth is left out", R"({"d1":{"warmth":0.5},"d2":{"warmth":"0.5"}})", {{"d1", {0.5F, false}}}},
        {"a numeric inverted is left out", R"({"d1":{"warmth":0.5},"d2":{"inverted":1}})", {{"d1", {0.5F, false}}}},
        {"a warmth beyond any float is left out", R"({"d1":{"warmth":0.5},"d2":{"warmth":1e39}})",
         {{"d1", {0.5F, false}}}},
        {"an entry that is no object is left out", R"({"d1":{"warmth":0.5},"d2":true})", {{"d1", {0.5F, false}}}},
        {"array", R"([{"warmth":0.5}])", {}},
        {"not JSON", "warm", {}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingsStore::decodeDisplayVisualModes(c.text), c.expected) << c.name;
    }
}

TEST(JsonSettings, VisualModesEncodeClampedWithoutNeutralDisplays) {
    struct Case {
        const char* name;
        Modes given;
        const char* text;
    };
    const Case cases[] = {
        {"empty", {}, "{}"},
        {"neutral displays are left out", {{"d1", {0.0F, false}}, {"d2", {0.001F, false}}, {"d3", {0.25F, false}}},
         R"({"d3":{"inverted":false,"warmth":0.25}})"},
        {"clamped", {{"d1", {3.0F, false}}, {"d2", {-1.0F, true}}},
         R"({"d1":{"inverted":false,"warmth":1.0},"d2":{"inverted":true,"warmth":0.0}})"},
        {"a NaN warmth counts as none", {{"d1", {std::nanf(""), false}}, {"d2", {std::nanf(""), true}}},
         R"({"d2":{"inverted":true,"warmth":0.0}})"},
        {"an infinite warmth is full", {{"d1", {std::numeric_limits<float>::infinity(), false}}},
         R"({"d1":{"inverted":false,"warmth":1.0}})"},
        {"a display name that is not UTF-8", {{"d1", {0.5F, true}}, {"d\xFF", {0.5F, true}}}, "{}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingsStore::encodeDisplayVisualModes(c.given), c.text) << c.name;
    }

    InMemoryUserDefaults defaults;
    SettingsStore store(defaults);
    const Modes modes = {{"built-in", {0.3F, false}}, {"external", {1.0F, true}}};
    store.setDisplayVisualModes(modes);
    EXPECT_EQ(store.displayVisualModes(), modes);
    EXPECT_EQ(defaults.string("displayVisualModes"),
              R"({"built-in":{"inverted":false,"warmth":0.3},"external":{"inverted":true,"warmth":1.0}})");
}

}  // namespace
}  // namespace orv
