#include "Settings/SettingsStore.hpp"

#include "Platform/Foundation/FileUserDefaults.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/AppLayoutDefaultsStore.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/NotificationNames.hpp"
#include "Settings/UserTermsStore.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <type_traits>
#include <vector>

namespace orv {
namespace {

constexpr std::string_view kLearnedWordsOptInKey = "learnedWordsOptIn";
constexpr std::string_view kManualKey = "learnFromManualHotkey";
constexpr std::string_view kOptInFlag = "learnedWordsMigratedV2";
constexpr std::string_view kManualFlag = "learnFromManualHotkeyMigratedV1";

// One stored setting as the table of settings has it: its key, its default and another value, with the
// store's getter and setter for it.
struct Property {
    std::string_view key;
    PropertyListValue defaultValue;
    PropertyListValue otherValue;
    std::function<PropertyListValue(const SettingsStore&)> read;
    std::function<void(SettingsStore&, const PropertyListValue&)> write;
};

template <class T>
Property property(std::string_view key, T (SettingsStore::*getter)() const, void (SettingsStore::*setter)(T),
                  std::type_identity_t<T> defaultValue, std::type_identity_t<T> otherValue) {
    return {key, PropertyListValue(defaultValue), PropertyListValue(otherValue),
            [getter](const SettingsStore& store) { return PropertyListValue((store.*getter)()); },
            [setter](SettingsStore& store, const PropertyListValue& value) { (store.*setter)(*value.getIf<T>()); }};
}

Property hotkeyProperty(std::string_view key, HotkeyAction action, std::string otherValue) {
    return {key, PropertyListValue(""), PropertyListValue(std::move(otherValue)),
            [action](const SettingsStore& store) { return PropertyListValue(store.hotkeyJSON(action)); },
            [action](SettingsStore& store, const PropertyListValue& value) {
                store.setHotkeyJSON(action, *value.getIf<std::string>());
            }};
}

const std::vector<Property>& storedSettings() {
    using S = SettingsStore;
    static const std::vector<Property> properties = {
        property<bool>("isEnabled", &S::isEnabled, &S::setIsEnabled, true, false),
        property<std::string>("autoMode", &S::autoModeRaw, &S::setAutoModeRaw, "conservative", "aggressive"),
        property<std::string>("lastAutoCorrectionMode", &S::lastAutoCorrectionModeRaw,
                              &S::setLastAutoCorrectionModeRaw, "conservative", "normal"),
        property<bool>("correctBeforeSpaceEnabled", &S::correctBeforeSpaceEnabled, &S::setCorrectBeforeSpaceEnabled,
                       true, false),
        property<std::string>("languagePair", &S::languagePairRaw, &S::setLanguagePairRaw, "enRu", "ruEn"),
        property<bool>("hasOnboarded", &S::hasOnboarded, &S::setHasOnboarded, false, true),
        property<bool>("learnedWordsOptIn", &S::learnedWordsOptIn, &S::setLearnedWordsOptIn, true, false),
        property<bool>("learnFromManualHotkey", &S::learnFromManualHotkey, &S::setLearnFromManualHotkey, false, true),
        property<bool>("switchInputSourceAfterAutoCorrection", &S::switchInputSourceAfterAutoCorrection,
                       &S::setSwitchInputSourceAfterAutoCorrection, true, false),
        property<bool>("ngramModelTieBreakerEnabled", &S::ngramModelTieBreakerEnabled,
                       &S::setNgramModelTieBreakerEnabled, true, false),
        property<std::string>("userBlacklistJSON", &S::userBlacklistJSON, &S::setUserBlacklistJSON, "[]",
                              R"(["com.example.a"])"),
        property<std::string>("removedDefaultBlacklistJSON", &S::removedDefaultBlacklistJSON,
                              &S::setRemovedDefaultBlacklistJSON, "[]", R"(["com.apple.Terminal"])"),
        hotkeyProperty("fixLastWordHotkey", HotkeyAction::fixLastWord, R"({"keyCode":1,"modifiers":256})"),
        hotkeyProperty("fixSelectionHotkey", HotkeyAction::fixSelection, R"({"keyCode":2,"modifiers":256})"),
        hotkeyProperty("undoLastCorrectionHotkey", HotkeyAction::undoLastCorrection,
                       R"({"keyCode":3,"modifiers":256})"),
        hotkeyProperty("clipboardHistoryHotkey", HotkeyAction::clipboardHistory, R"({"keyCode":4,"modifiers":256})"),
        hotkeyProperty("systemCopyHotkey", HotkeyAction::systemCopy, R"({"keyCode":5,"modifiers":256})"),
        hotkeyProperty("systemPasteHotkey", HotkeyAction::systemPaste, R"({"keyCode":7,"modifiers":256})"),
        property<bool>("clipboardHistoryEnabled", &S::clipboardHistoryEnabled, &S::setClipboardHistoryEnabled, false,
                       true),
        property<std::int64_t>("clipboardHistoryRetentionDays", &S::clipboardHistoryRetentionDays,
                               &S::setClipboardHistoryRetentionDays, 7, 30),
        property<std::int64_t>("clipboardHistoryMaxItems", &S::clipboardHistoryMaxItems,
                               &S::setClipboardHistoryMaxItems, 50, 200),
        property<std::string>("clipboardHistoryExcludedBundleIDs", &S::clipboardHistoryExcludedBundleIDsJSON,
                              &S::setClipboardHistoryExcludedBundleIDsJSON, "[]", R"(["com.example.vault"])"),
        property<std::string>("layoutSwitchTrigger", &S::layoutSwitchTriggerRaw, &S::setLayoutSwitchTriggerRaw,
                              "leftShift", "capsLock"),
        property<std::string>("uiLanguage", &S::uiLanguageRaw, &S::setUiLanguageRaw, "", "ru"),
        property<bool>("notificationsEnabled", &S::notificationsEnabled, &S::setNotificationsEnabled, true, false),
        property<bool>("layoutSwitchNotificationsEnabled", &S::layoutSwitchNotificationsEnabled,
                       &S::setLayoutSwitchNotificationsEnabled, false, true),
        property<bool>("routineCorrectionNotificationsEnabled", &S::routineCorrectionNotificationsEnabled,
                       &S::setRoutineCorrectionNotificationsEnabled, false, true),
        property<bool>("dockMirrorEnabled", &S::dockMirrorEnabled, &S::setDockMirrorEnabled, false, true),
        property<std::string>("dockMirrorTargetDisplay", &S::dockMirrorTargetDisplayRaw,
                              &S::setDockMirrorTargetDisplayRaw, "", "display-2"),
        property<std::string>("dockMirrorBehavior", &S::dockMirrorBehaviorRaw, &S::setDockMirrorBehaviorRaw,
                              "reserveSpace", "overlay"),
        property<std::string>("dockMirrorEdge", &S::dockMirrorEdgeRaw, &S::setDockMirrorEdgeRaw, "", "left"),
        property<double>("dockMirrorTileSize", &S::dockMirrorTileSize, &S::setDockMirrorTileSize, 0.0, 48.5),
        property<std::string>("dockMirrorMagnification", &S::dockMirrorMagnificationRaw,
                              &S::setDockMirrorMagnificationRaw, "", "large"),
        property<double>("dockMirrorBackgroundOpacity", &S::dockMirrorBackgroundOpacity,
                         &S::setDockMirrorBackgroundOpacity, 1.0, 0.25),
        property<bool>("dockMirrorShowsIndicators", &S::dockMirrorShowsIndicators, &S::setDockMirrorShowsIndicators,
                       true, false),
        property<bool>("dockMirrorRunningAppsOnly", &S::dockMirrorRunningAppsOnly, &S::setDockMirrorRunningAppsOnly,
                       false, true),
        property<bool>("dockMirrorShowsFolders", &S::dockMirrorShowsFolders, &S::setDockMirrorShowsFolders, true,
                       false),
        property<bool>("dockMirrorShowsTrash", &S::dockMirrorShowsTrash, &S::setDockMirrorShowsTrash, true, false),
        property<double>("dockMirrorEdgeMargin", &S::dockMirrorEdgeMargin, &S::setDockMirrorEdgeMargin, 8.0, 2.0),
        property<bool>("edrBoostEnabled", &S::edrBoostEnabled, &S::setEdrBoostEnabled, false, true),
        property<std::string>("displayVisualModes", &S::displayVisualModesJSON, &S::setDisplayVisualModesJSON, "{}",
                              R"({"display-1":{"inverted":true,"warmth":0.5}})"),
        property<bool>("grayscaleModeEnabled", &S::grayscaleModeEnabled, &S::setGrayscaleModeEnabled, false, true),
    };
    return properties;
}

// A stored value of another type than the setting's.
PropertyListValue ofAnotherType(const PropertyListValue& value) {
    return value.getIf<bool>() ? PropertyListValue("true") : PropertyListValue(true);
}

TEST(SettingsStore, EveryStoredSettingIsALiveViewOfItsOwnKey) {
    ASSERT_EQ(storedSettings().size(), 42u);
    std::set<std::string_view> keys;
    for (const Property& property : storedSettings()) {
        keys.insert(property.key);
    }
    EXPECT_EQ(keys.size(), 42u);

    InMemoryUserDefaults defaults;
    SettingsStore store(defaults);
    int signals = 0;
    const Subscription subscription = store.subscribe([&] { ++signals; });
    for (const Property& property : storedSettings()) {
        SCOPED_TRACE(property.key);
        // Creating the store wrote nothing: the key is absent and reads as the default.
        EXPECT_FALSE(defaults.contains(property.key));
        EXPECT_EQ(property.read(store), property.defaultValue);

        property.write(store, property.otherValue);
        EXPECT_EQ(defaults.object(property.key), property.otherValue);
        EXPECT_EQ(property.read(store), property.otherValue);

        defaults.set(property.key, ofAnotherType(property.defaultValue));
        EXPECT_EQ(property.read(store), property.defaultValue);

        // Another writer of the defaults is seen at once; there is no copy to go stale.
        defaults.set(property.key, property.otherValue);
        EXPECT_EQ(property.read(store), property.otherValue);
    }
    EXPECT_EQ(signals, 42);
}

TEST(SettingsStore, SettingsSurviveARestart) {
    const TemporaryFolder folder;
    {
        FileUserDefaults defaults(std::string(kBundleIdentifier), folder.path());
        SettingsStore store(defaults);
        for (const Property& property : storedSettings()) {
            property.write(store, property.otherValue);
        }
        store.setUserBlacklist({"com.example.b", "com.example.a"});
        store.setHotkey(HotkeyAction::systemPaste, {Hotkey::kVKey, Hotkey::kCommand | Hotkey::kShift});
        store.setDisplayVisualModes({{"display-1", {0.25F, true}}});
    }
    FileUserDefaults reopened(std::string(kBundleIdentifier), folder.path());
    const SettingsStore store(reopened);
    for (const Property& property : storedSettings()) {
        if (property.key != "userBlacklistJSON" && property.key != "systemPasteHotkey" &&
            property.key != "displayVisualModes") {
            EXPECT_EQ(property.read(store), property.otherValue) << property.key;
        }
    }
    EXPECT_EQ(store.userBlacklist(), (SettingsStore::IdentifierSet{"com.example.a", "com.example.b"}));
    EXPECT_EQ(store.hotkey(HotkeyAction::systemPaste), (Hotkey{Hotkey::kVKey, Hotkey::kCommand | Hotkey::kShift}));
    EXPECT_EQ(store.displayVisualModes(), (SettingsStore::DisplayVisualModes{{"display-1", {0.25F, true}}}));
    EXPECT_EQ(reopened.boolValue(kOptInFlag), true);
    EXPECT_EQ(reopened.boolValue(kManualFlag), true);
}

TEST(SettingsStore, MigrationsTellEarlierInstallationsFromNewOnes) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string_view, PropertyListValue>> stored;
        std::optional<PropertyListValue> optIn;   // learnedWordsOptIn after creation
        std::optional<PropertyListValue> manual;  // learnFromManualHotkey after creation
    };
    const Case cases[] = {
        {"new installation", {}, std::nullopt, std::nullopt},
        {"onboarded earlier: learning stays off", {{"hasOnboarded", true}}, false, std::nullopt},
        {"a marker of any type counts",
         {{"systemCopyHotkey", PropertyListValue(std::int64_t{3})}},
         false,
         std::nullopt},
        {"earlier installation that learns", {{"customTermsJSON", "[]"}, {kLearnedWordsOptInKey, true}}, true, true},
        {"an opt-in of another type counts as learning",
         {{"hasOnboarded", false}, {kLearnedWordsOptInKey, "no"}},
         "no",
         true},
        {"an opt-in of false keeps manual learning off",
         {{"appProfilesJSON", "{}"}, {kLearnedWordsOptInKey, false}},
         false,
         std::nullopt},
        {"the undo hotkey is no marker",
         {{"undoLastCorrectionHotkey", R"({"keyCode":6,"modifiers":6144})"}},
         std::nullopt,
         std::nullopt},
        {"a manual choice is kept",
         {{"hasOnboarded", true}, {kLearnedWordsOptInKey, true}, {kManualKey, false}},
         true,
         false},
        {"both migrated already",
         {{"hasOnboarded", true}, {kOptInFlag, true}, {kManualFlag, true}},
         std::nullopt,
         std::nullopt},
        {"only the opt-in migrated: manual learning follows the absent opt-in",
         {{"hasOnboarded", true}, {kOptInFlag, true}},
         std::nullopt,
         true},
        {"a flag of another type is not set", {{"hasOnboarded", true}, {kOptInFlag, "true"}}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryUserDefaults defaults;
        for (const auto& [key, value] : c.stored) {
            defaults.set(key, value);
        }
        const SettingsStore store(defaults);
        EXPECT_EQ(defaults.object(kLearnedWordsOptInKey), c.optIn);
        EXPECT_EQ(defaults.object(kManualKey), c.manual);
        EXPECT_EQ(defaults.boolValue(kOptInFlag), true);
        EXPECT_EQ(defaults.boolValue(kManualFlag), true);
        EXPECT_EQ(store.learnFromManualHotkey(), c.manual == PropertyListValue(true));
    }
}

TEST(SettingsStore, MigrationsRunOnlyOnce) {
    InMemoryUserDefaults defaults;
    { const SettingsStore firstLaunch(defaults); }
    // Onboarding leaves a marker behind; the next launch must not take the user for an earlier one.
    defaults.set("hasOnboarded", true);
    defaults.set("customTermsJSON", "[]");
    const SettingsStore secondLaunch(defaults);
    EXPECT_FALSE(defaults.contains(kLearnedWordsOptInKey));
    EXPECT_FALSE(defaults.contains(kManualKey));
    EXPECT_TRUE(secondLaunch.learnedWordsOptIn());
}

TEST(SettingsStore, TypedModeViewsReadTheStoredText) {
    struct Case {
        std::optional<std::string> autoModeRaw;
        std::optional<std::string> lastRaw;
        AutoMode autoMode;
        bool enabled;
        AutoMode last;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, AutoMode::conservative, true, AutoMode::conservative},
        {"normal", "aggressive", AutoMode::normal, true, AutoMode::aggressive},
        {"off", "normal", AutoMode::off, false, AutoMode::normal},
        {"off", "off", AutoMode::off, false, AutoMode::conservative},
        {"Off", "Normal", AutoMode::conservative, true, AutoMode::conservative},
        {"agressive", "", AutoMode::conservative, true, AutoMode::conservative},
        {"", "aggressive ", AutoMode::conservative, true, AutoMode::conservative},
    };
    for (const Case& c : cases) {
        InMemoryUserDefaults defaults;
        if (c.autoModeRaw) {
            defaults.set("autoMode", *c.autoModeRaw);
        }
        if (c.lastRaw) {
            defaults.set("lastAutoCorrectionMode", *c.lastRaw);
        }
        const SettingsStore store(defaults);
        const std::string label = c.autoModeRaw.value_or("(absent)") + " / " + c.lastRaw.value_or("(absent)");
        EXPECT_EQ(store.autoMode(), c.autoMode) << label;
        EXPECT_EQ(store.isAutoCorrectionEnabled(), c.enabled) << label;
        EXPECT_EQ(store.lastAutoCorrectionMode(), c.last) << label;
    }
}

TEST(SettingsStore, ModeOperationsRememberTheLastAutomaticMode) {
    struct Case {
        const char* name;
        std::optional<std::string> autoModeRaw;
        std::optional<std::string> lastRaw;
        std::function<void(SettingsStore&)> operations;
        std::string expectedAutoModeRaw;
        std::optional<std::string> expectedLastRaw;
        int signals;
    };
    const Case cases[] = {
        {"setting a mode remembers it", std::nullopt, std::nullopt,
         [](SettingsStore& s) { s.setAutoMode(AutoMode::normal); }, "normal", "normal", 2},
        {"setting off keeps the remembered mode", "aggressive", "normal",
         [](SettingsStore& s) { s.setAutoMode(AutoMode::off); }, "off", "normal", 1},
        {"off then on returns to aggressive", std::nullopt, std::nullopt,
         [](SettingsStore& s) {
             s.setAutoMode(AutoMode::aggressive);
             s.setAutoCorrectionEnabled(false);
             s.setAutoCorrectionEnabled(true);
         },
         "aggressive", "aggressive", 6},
        {"switching off a misspelt mode remembers conservative", "agressive", "normal",
         [](SettingsStore& s) { s.setAutoCorrectionEnabled(false); }, "off", "conservative", 2},
        {"switching off again keeps the remembered mode", "off", "aggressive",
         [](SettingsStore& s) { s.setAutoCorrectionEnabled(false); }, "off", "aggressive", 1},
        {"switching on without a remembered mode", "off", std::nullopt,
         [](SettingsStore& s) { s.setAutoCorrectionEnabled(true); }, "conservative", "conservative", 2},
        {"switching on with a remembered text naming no mode", "off", "sometimes",
         [](SettingsStore& s) { s.setAutoCorrectionEnabled(true); }, "conservative", "conservative", 2},
        {"switching on with a stored off still switches on", "off", "off",
         [](SettingsStore& s) { s.setAutoCorrectionEnabled(true); }, "conservative", "conservative", 2},
        {"choosing while off only records", "off", "aggressive",
         [](SettingsStore& s) { s.selectAutoMode(AutoMode::normal); }, "off", "normal", 1},
        {"choosing while off, then switching on", "off", "aggressive",
         [](SettingsStore& s) {
             s.selectAutoMode(AutoMode::normal);
             s.setAutoCorrectionEnabled(true);
         },
         "normal", "normal", 3},
        {"choosing while on", "normal", "normal", [](SettingsStore& s) { s.selectAutoMode(AutoMode::aggressive); },
         "aggressive", "aggressive", 3},
        {"choosing off switches off", "normal", std::nullopt,
         [](SettingsStore& s) { s.selectAutoMode(AutoMode::off); }, "off", "normal", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryUserDefaults defaults;
        if (c.autoModeRaw) {
            defaults.set("autoMode", *c.autoModeRaw);
        }
        if (c.lastRaw) {
            defaults.set("lastAutoCorrectionMode", *c.lastRaw);
        }
        SettingsStore store(defaults);
        int signals = 0;
        const Subscription subscription = store.subscribe([&] { ++signals; });
        c.operations(store);
        EXPECT_EQ(defaults.string("autoMode"), c.expectedAutoModeRaw);
        EXPECT_EQ(defaults.string("lastAutoCorrectionMode"), c.expectedLastRaw);
        EXPECT_EQ(signals, c.signals);
    }
}

TEST(SettingsStore, LanguagePairAndTriggerFallBackOnTextNamingNoCase) {
    struct Case {
        std::optional<std::string> stored;
        LayoutSwitchTrigger trigger;
    };
    const Case cases[] = {
        {std::nullopt, LayoutSwitchTrigger::leftShift},  {"rightOption", LayoutSwitchTrigger::rightOption},
        {"off", LayoutSwitchTrigger::off},               {"RightOption", LayoutSwitchTrigger::leftShift},
        {"", LayoutSwitchTrigger::leftShift},
    };
    for (const Case& c : cases) {
        InMemoryUserDefaults defaults;
        if (c.stored) {
            defaults.set("layoutSwitchTrigger", *c.stored);
            defaults.set("languagePair", *c.stored);
        }
        const SettingsStore store(defaults);
        EXPECT_EQ(store.layoutSwitchTrigger(), c.trigger) << c.stored.value_or("(absent)");
        EXPECT_EQ(store.languagePair(), LanguagePair::enRu);
        // Text that names no case stays as it is until the next write.
        EXPECT_EQ(defaults.string("layoutSwitchTrigger"), c.stored);
    }

    InMemoryUserDefaults defaults;
    defaults.set("languagePair", "ruEn");
    SettingsStore store(defaults);
    store.setLayoutSwitchTrigger(LayoutSwitchTrigger::capsLock);
    store.setLanguagePair(LanguagePair::enRu);
    EXPECT_EQ(defaults.string("layoutSwitchTrigger"), "capsLock");
    EXPECT_EQ(defaults.string("languagePair"), "enRu");
}

TEST(SettingsStore, ObserversAreToldBeforeTheValueIsStoredAndReadItOnALaterTurn) {
    InMemoryUserDefaults defaults;
    SettingsStore store(defaults);
    ManualMainQueue mainQueue;
    std::vector<std::string> readInside;
    std::vector<std::string> readLater;
    const Subscription subscription = store.subscribe([&] {
        readInside.push_back(store.autoModeRaw());
        mainQueue.async([&] { readLater.push_back(store.autoModeRaw()); });
    });

    store.setAutoModeRaw("normal");
    EXPECT_EQ(readInside, std::vector<std::string>{"conservative"});
    EXPECT_TRUE(readLater.empty());
    mainQueue.drain();
    EXPECT_EQ(readLater, std::vector<std::string>{"normal"});
}

TEST(SettingsStore, ServicesReadThroughTheirViews) {
    InMemoryUserDefaults defaults;
    SettingsStore store(defaults);
    store.setIsEnabled(false);
    store.setAutoMode(AutoMode::aggressive);
    store.setCorrectBeforeSpaceEnabled(false);
    store.setSwitchInputSourceAfterAutoCorrection(false);
    store.setLearnFromManualHotkey(true);
    store.setLayoutSwitchTrigger(LayoutSwitchTrigger::rightCommand);
    store.setClipboardHistoryEnabled(true);
    store.setClipboardHistoryRetentionDays(3);
    store.setClipboardHistoryMaxItems(500);
    store.setHotkey(HotkeyAction::systemCopy, {Hotkey::kCKey, Hotkey::kControl});
    store.setHotkey(HotkeyAction::systemPaste, {Hotkey::kVKey, Hotkey::kControl});

    const SettingsProviding& engine = store;
    EXPECT_FALSE(engine.isEnabled());
    EXPECT_EQ(engine.autoMode(), AutoMode::aggressive);
    EXPECT_FALSE(engine.correctBeforeSpaceEnabled());
    EXPECT_FALSE(engine.switchInputSourceAfterAutoCorrection());
    EXPECT_TRUE(engine.learnFromManualHotkey());
    EXPECT_EQ(engine.layoutSwitchTrigger(), LayoutSwitchTrigger::rightCommand);

    // The stored System Copy and System Paste chords are the program's own hotkeys; what the services post to
    // make an application copy or paste stays the system's chord.
    EXPECT_EQ(store.hotkey(HotkeyAction::systemPaste), (Hotkey{Hotkey::kVKey, Hotkey::kControl}));
    const SystemEditingHotkeysProviding& output = store;
    EXPECT_EQ(output.systemCopyHotkey(), (Hotkey{Hotkey::kCKey, Hotkey::kCommand}));
    EXPECT_EQ(output.systemPasteHotkey(), (Hotkey{Hotkey::kVKey, Hotkey::kCommand}));

    const ClipboardHistorySettingsProviding& history = store;
    EXPECT_TRUE(history.clipboardHistoryEnabled());
    EXPECT_EQ(history.clipboardHistoryRetentionDays(), 3);
    EXPECT_EQ(history.clipboardHistoryMaxItems(), 500);
    EXPECT_EQ(history.systemPasteHotkey(), (Hotkey{Hotkey::kVKey, Hotkey::kCommand}));
}

// What is kept from the lists of disabled applications is read again when either list changes, and not every
// time the statistics, written to the same defaults every second, or another setting change.
TEST(SettingsStore, DisabledListsChangeCountMovesWithTheListsOnly) {
    InMemoryUserDefaults defaults;
    SettingsStore store(defaults);
    const struct {
        const char* name;
        std::function<void()> change;
        bool moves;
    } steps[] = {
        {"statistics written", [&] { defaults.set("correctionStatsJSON", std::string("{}")); }, false},
        {"another setting", [&] { store.setIsEnabled(false); }, false},
        {"user's list", [&] { store.setUserBlacklist({"com.example.editor"}); }, true},
        {"built-in list as edited", [&] { store.setRemovedDefaultBlacklist({"com.apple.Terminal"}); }, true},
        {"user's list removed", [&] { defaults.remove("userBlacklistJSON"); }, true},
    };
    for (const auto& step : steps) {
        const std::optional<std::uint64_t> before = store.disabledListsChangeCount();
        step.change();
        ASSERT_TRUE(store.disabledListsChangeCount()) << step.name;
        EXPECT_EQ(store.disabledListsChangeCount() != before, step.moves) << step.name;
    }
}

TEST(SettingsStore, SharedStoreIsMadeOverTheInstalledDefaults) {
    static InMemoryUserDefaults installed;
    installed.set("hasOnboarded", true);

    SettingsStore::installShared(installed);
    EXPECT_FALSE(SettingsStore::shared().learnedWordsOptIn());
    SettingsStore::shared().setIsEnabled(false);
    EXPECT_EQ(installed.boolValue("isEnabled"), false);
    EXPECT_EQ(&SettingsStore::shared(), &SettingsStore::shared());
}

TEST(SettingsStore, ResetWritesEveryDefaultAndEmptiesTheUsersStores) {
    InMemoryUserDefaults defaults;
    SettingsStore store(defaults);
    LearnedCorrectionsStore learned(defaults, 512);
    NegativeCorrectionsStore negative(defaults, 512);
    UserTermsStore terms(defaults, 512);
    AppProfilesStore profiles(defaults);
    AppLayoutDefaultsStore layoutDefaults(defaults);
    learned.record("ghbdtn", "привет", Date{0}, true);
    negative.record("ntcn", "тест", NegativeCorrectionMode::pairOnly, Date{0});
    defaults.set("customTermsJSON", PropertyListValue::Data{'[', ']'});
    profiles.saveProfiles({{"com.example.chat", AutoMode::aggressive}});
    profiles.saveRemovedDefaultProfiles({"com.apple.Notes"});
    defaults.set("appLayoutDefaultsJSON", "{}");
    defaults.set("correctionStatsJSON", "{}");
    ASSERT_TRUE(learned.entry("ghbdtn"));
    ASSERT_TRUE(negative.isBlocked("ntcn", "тест"));
    for (const Property& property : storedSettings()) {
        property.write(store, property.otherValue);
    }

    std::vector<std::string> posted;
    const Subscription observation = NotificationCenter::defaultCenter().addObserver(
        "", nullptr, [&](const Notification& notification) { posted.push_back(notification.name); });
    store.resetToDefaults(layoutDefaults, learned, terms, negative, profiles);

    for (const Property& property : storedSettings()) {
        SCOPED_TRACE(property.key);
        if (property.key == "hasOnboarded") {
            EXPECT_EQ(property.read(store), property.otherValue);
        } else {
            // Written, not removed: the key holds its default.
            EXPECT_EQ(defaults.object(property.key), property.defaultValue);
        }
    }
    EXPECT_EQ(posted, (std::vector<std::string>{std::string(kLearnedCorrectionsChangedNotification),
                                                std::string(kNegativeCorrectionsChangedNotification)}));
    for (const std::string_view key : {"learnedCorrectionsJSON", "negativeCorrectionsJSON", "customTermsJSON",
                                       "appProfilesJSON", "removedDefaultAppProfilesJSON", "appLayoutDefaultsJSON"}) {
        EXPECT_FALSE(defaults.contains(key)) << key;
    }
    EXPECT_FALSE(learned.entry("ghbdtn"));
    EXPECT_FALSE(negative.isBlocked("ntcn", "тест"));
    EXPECT_TRUE(defaults.contains("correctionStatsJSON"));
    EXPECT_TRUE(defaults.contains(kOptInFlag));
}

TEST(AppLayoutDefaultsStore, ResetRemovesOnlyTheLayoutDefaults) {
    InMemoryUserDefaults defaults;
    defaults.set("appLayoutDefaultsJSON", R"({"com.example.chat":"ru"})");
    defaults.set("appProfilesJSON", "{}");
    AppLayoutDefaultsStore(defaults).reset();
    EXPECT_FALSE(defaults.contains("appLayoutDefaultsJSON"));
    EXPECT_TRUE(defaults.contains("appProfilesJSON"));

    static InMemoryUserDefaults installed;
    installed.set("appLayoutDefaultsJSON", "{}");
    AppLayoutDefaultsStore::installShared(installed);
    AppLayoutDefaultsStore::shared().reset();
    EXPECT_FALSE(installed.contains("appLayoutDefaultsJSON"));
}

}  // namespace
}  // namespace orv
