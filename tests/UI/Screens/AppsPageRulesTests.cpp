#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/AppLayoutDefaultsStore.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/BuiltInAppRules.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/UILocale.hpp"
#include "UI/Screens/AppsPageRules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orv {
namespace {

using namespace AppsScreenContent;

class AppsPageRulesTest : public ::testing::Test {
protected:
    // The row of the bundle, or none.
    std::optional<ProfileRow> profileRow(const std::string& bundle) const {
        for (const ProfileRow& row : model_.profileRows()) {
            if (row.bundle == bundle) {
                return row;
            }
        }
        return std::nullopt;
    }

    std::vector<std::string> disabledBundles() const {
        std::vector<std::string> bundles;
        for (const DisabledAppRow& row : model_.disabledAppRows()) {
            bundles.push_back(row.bundle + " " + row.source);
        }
        return bundles;
    }

    InMemoryUserDefaults defaults_;
    SettingsStore settings_{defaults_};
    AppProfilesStore profiles_{defaults_};
    AppLayoutDefaultsStore layouts_{defaults_};
    AppsPageModel model_{settings_, profiles_, layouts_, DesktopVocabulary::mac};
    LocalizedBundle texts_{Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; }};
};

TEST_F(AppsPageRulesTest, FreshInstallListsTheBuiltInTablesInCodePointOrder) {
    const std::vector<ProfileRow> rows = model_.profileRows();
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [](const ProfileRow& row) { return row.source == "default"; }));
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
                               [](const ProfileRow& a, const ProfileRow& b) { return a.bundle < b.bundle; }));
    // Upper case sorts before lower case.
    const auto position = [&rows](const std::string& bundle) {
        return std::find_if(rows.begin(), rows.end(), [&](const ProfileRow& row) { return row.bundle == bundle; });
    };
    EXPECT_LT(position("com.jetbrains.WebStorm"), position("com.jetbrains.intellij"));
    EXPECT_EQ(model_.disabledAppRows().size(), 14u);
    EXPECT_FALSE(model_.canRestoreProfileDefaults());
    EXPECT_FALSE(model_.canRestoreDisabledDefaults());
    EXPECT_EQ(headerBadge(37, 36, false, texts_), "37 apps · 36 blocked");
    EXPECT_EQ(headerBadge(1, 0, false, texts_), "1 app · 0 blocked");
}

// On the X session the built-in rows are its applications, named by their windows' classes; the macOS ones,
// and what was stored about them, stay in force and stored, unlisted.
TEST_F(AppsPageRulesTest, OnTheXSessionTheBuiltInRowsAreItsOwnApplications) {
    settings_.removeFromBlacklist("com.apple.Terminal");
    profiles_.saveProfiles({{"com.apple.dt.Xcode", AutoMode::normal}});
    const AppsPageModel x11(settings_, profiles_, layouts_, DesktopVocabulary::x11);

    std::vector<std::string> profileNames;
    for (const ProfileRow& row : x11.profileRows()) {
        if (row.source == "default") {
            EXPECT_EQ(row.mode, AutoMode::off) << row.bundle;
            profileNames.push_back(presentation(row.bundle).name);
        }
    }
    EXPECT_EQ(profileNames.size(), 19u);
    EXPECT_NE(std::ranges::find(profileNames, "Code"), profileNames.end());
    // The user's own profile of a macOS application is the user's, and shows as such.
    const std::vector<ProfileRow> profileRows = x11.profileRows();
    EXPECT_NE(std::ranges::find(profileRows, ProfileRow{"com.apple.dt.Xcode", AutoMode::normal, "edited"}),
              profileRows.end());
    EXPECT_EQ(profileRows.size(), 20u);

    const std::vector<DisabledAppRow> disabled = x11.disabledAppRows();
    EXPECT_EQ(disabled.size(), 22u);
    for (const DisabledAppRow& row : disabled) {
        EXPECT_TRUE(BuiltInAppRules::isWindowClass(row.bundle)) << row.bundle;
        EXPECT_NE(presentation(row.bundle).name, "Macos");
        EXPECT_NE(presentation(row.bundle).name, "Desktop");
    }
    EXPECT_NE(std::ranges::find(disabled, DisabledAppRow{"XTerm", "default", true}), disabled.end());
    // The macOS terminal stays removed, and the restore button offers nothing this page would show.
    EXPECT_EQ(settings_.removedDefaultBlacklist(), SettingsStore::IdentifierSet{"com.apple.Terminal"});
    EXPECT_FALSE(x11.canRestoreDisabledDefaults());
    EXPECT_TRUE(model_.canRestoreDisabledDefaults());

    const LocalizedBundle x11Texts(
        Bundle::main(), defaults_,
        [] {
            return SystemLanguages{{"en"}, "en_US"};
        },
        DesktopVocabulary::x11);
    // Its built-in modes are those of the code editors, every one Manual: no Slack nor Xcode among them.
    EXPECT_EQ(bundledProfileDetail(x11Texts), "19 apps ship with a curated mode (code editors → Manual).");
}

TEST_F(AppsPageRulesTest, ProfileSourcesFollowEditsRemovalsAndRestores) {
    struct Step {
        std::string name;
        std::function<void(AppsPageModel&)> act;
        std::string bundle;
        std::optional<ProfileRow> row;
        bool canRestore;
    };
    const std::vector<Step> steps = {
        {"remove a built-in", [](AppsPageModel& m) { m.removeProfile("com.apple.dt.Xcode"); }, "com.apple.dt.Xcode",
         std::nullopt, true},
        {"restore it", [](AppsPageModel& m) { m.restoreProfileDefaults(); }, "com.apple.dt.Xcode",
         ProfileRow{"com.apple.dt.Xcode", AutoMode::off, "default"}, false},
        {"edit a built-in to its own mode",
         [](AppsPageModel& m) { m.setProfileMode(AutoMode::off, "com.apple.dt.Xcode"); }, "com.apple.dt.Xcode",
         ProfileRow{"com.apple.dt.Xcode", AutoMode::off, "edited"}, false},
        {"remove the edited row", [](AppsPageModel& m) { m.removeProfile("com.apple.dt.Xcode"); }, "com.apple.dt.Xcode",
         std::nullopt, true},
        {"add the removed built-in back", [](AppsPageModel& m) { m.addProfileApp("com.apple.dt.Xcode"); },
         "com.apple.dt.Xcode", ProfileRow{"com.apple.dt.Xcode", AutoMode::conservative, "edited"}, false},
        {"add an unknown app", [](AppsPageModel& m) { m.addProfileApp("org.gnome.gedit"); }, "org.gnome.gedit",
         ProfileRow{"org.gnome.gedit", AutoMode::conservative, "custom"}, false},
        {"change it", [](AppsPageModel& m) { m.setProfileMode(AutoMode::aggressive, "org.gnome.gedit"); },
         "org.gnome.gedit", ProfileRow{"org.gnome.gedit", AutoMode::aggressive, "custom"}, false},
        {"adding it again resets it", [](AppsPageModel& m) { m.addProfileApp("org.gnome.gedit"); }, "org.gnome.gedit",
         ProfileRow{"org.gnome.gedit", AutoMode::conservative, "custom"}, false},
        {"removing a custom one removes nothing built-in", [](AppsPageModel& m) { m.removeProfile("org.gnome.gedit"); },
         "org.gnome.gedit", std::nullopt, false},
    };
    for (const Step& step : steps) {
        step.act(model_);
        EXPECT_EQ(profileRow(step.bundle), step.row) << step.name;
        EXPECT_EQ(model_.canRestoreProfileDefaults(), step.canRestore) << step.name;
    }
    // An edit and a removal side by side: restoring brings back only the removed one.
    model_.setProfileMode(AutoMode::normal, "com.apple.Notes");
    model_.removeProfile("ru.keepcoder.Telegram");
    model_.restoreProfileDefaults();
    EXPECT_EQ(profileRow("com.apple.Notes")->source, "edited");
    EXPECT_EQ(profileRow("ru.keepcoder.Telegram")->source, "default");
    EXPECT_FALSE(defaults_.contains("removedDefaultAppProfilesJSON"));
}

TEST_F(AppsPageRulesTest, EveryBuiltInProfileRemovedLeavesNoRows) {
    for (const auto& [bundle, mode] : BuiltInAppRules::defaultProfiles()) {
        model_.removeProfile(bundle);
    }
    EXPECT_TRUE(model_.profileRows().empty());
    EXPECT_EQ(bundledProfileDetail(texts_),
              "18 apps ship with a curated mode (Slack → Aggressive, Xcode → Manual, etc).");
}

TEST_F(AppsPageRulesTest, DisabledAppsListBuiltInsThenTheUsersOwnEachSorted) {
    const std::vector<DisabledAppRow> rows =
        disabledAppRows({"b.builtin", "a.builtin", "c.builtin"}, {"c.builtin"}, {"z.user", "b.builtin", "m.user"});
    const std::vector<DisabledAppRow> expected = {{"a.builtin", "default", true},
                                                  {"b.builtin", "default", true},
                                                  {"m.user", "custom", true},
                                                  {"z.user", "custom", true}};
    EXPECT_EQ(rows, expected);
}

TEST_F(AppsPageRulesTest, RemovingSelectedDisabledAppsStoresWhatEachRemoveWould) {
    model_.addDisabledApp("org.keepassxc.KeePassXC");
    model_.addDisabledApp("org.gnome.Terminal");
    model_.setDisabledSelected("com.apple.Terminal", true);
    model_.setDisabledSelected("org.keepassxc.KeePassXC", true);
    model_.removeSelectedDisabledApps();
    EXPECT_TRUE(model_.disabledSelection().empty());
    EXPECT_EQ(settings_.removedDefaultBlacklist(), SettingsStore::IdentifierSet{"com.apple.Terminal"});
    EXPECT_EQ(settings_.userBlacklist(), SettingsStore::IdentifierSet{"org.gnome.Terminal"});
    EXPECT_TRUE(model_.canRestoreDisabledDefaults());

    // Adding a removed built-in brings back only it, as built-in; a ticked app loses its tick.
    model_.setDisabledSelected("com.apple.Terminal", true);
    model_.setDisabledSelected("com.raycast.macos", true);
    model_.addDisabledApp("com.apple.Terminal");
    EXPECT_EQ(model_.disabledSelection(), std::set<std::string>{"com.raycast.macos"});
    EXPECT_TRUE(settings_.removedDefaultBlacklist().empty());
    EXPECT_EQ(disabledBundles().back(), "org.gnome.Terminal custom");

    model_.removeDisabledApp("com.raycast.macos");
    EXPECT_TRUE(model_.disabledSelection().empty());
    model_.restoreDisabledDefaults();
    EXPECT_EQ(model_.disabledAppRows().size(), 15u);
}

TEST_F(AppsPageRulesTest, PresentationNamesKnownAppsAndCapitalizesTheRest) {
    struct Case {
        std::string bundle;
        AppPresentation presentation;
        std::string tile;
    };
    const std::vector<Case> cases = {
        {"ru.keepcoder.Telegram", {"Telegram", {0x27, 0xA6, 0xE5}}, "T"},
        {"com.1password.1password", {"1Password", {0x0A, 0x4C, 0xB5}}, "1"},
        {"com.apple.Terminal", {"Terminal", OVColor::ink2}, "T"},
        {"com.raycast.macos", {"Macos", OVColor::ink2}, "M"},
        {"org.gnome.gedit", {"Gedit", OVColor::ink2}, "G"},
        {"trailing.dot.", {"Dot", OVColor::ink2}, "D"},
        {"nodots", {"Nodots", OVColor::ink2}, "N"},
        {"org.ёлка", {"Ёлка", OVColor::ink2}, "Ё"},
        {"", {"", OVColor::ink2}, ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(presentation(test.bundle), test.presentation) << test.bundle;
        EXPECT_EQ(tileCharacter(test.presentation.name), test.tile) << test.bundle;
    }
}

TEST_F(AppsPageRulesTest, LayoutDefaultsAreRemovedFromTheStoreAndAStoreChangedElsewhereIsKept) {
    layouts_.save(
        {{"ru.keepcoder.Telegram", SuggestedLayout::russian}, {"org.gnome.Terminal", SuggestedLayout::english}});
    model_.reloadStores();
    ASSERT_EQ(model_.layoutDefaults().size(), 2u);
    // Added elsewhere after the page read the store.
    layouts_.save({{"ru.keepcoder.Telegram", SuggestedLayout::russian},
                   {"org.gnome.Terminal", SuggestedLayout::english},
                   {"com.apple.Notes", SuggestedLayout::russian}});
    model_.removeLayoutDefault("org.gnome.Terminal");
    EXPECT_EQ(layouts_.load(),
              (std::map<std::string, SuggestedLayout>{{"com.apple.Notes", SuggestedLayout::russian},
                                                      {"ru.keepcoder.Telegram", SuggestedLayout::russian}}));
    EXPECT_EQ(model_.layoutDefaults(), layouts_.load());
}

TEST_F(AppsPageRulesTest, GlobalModeDetailReadsAnUnknownModeAsConservative) {
    settings_.setAutoModeRaw("turbo");
    EXPECT_EQ(globalModeDetail(settings_, texts_), "Set in General → Auto sensitivity. Currently Conservative.");
    settings_.setAutoModeRaw("off");
    EXPECT_EQ(globalModeDetail(settings_, texts_), "Set in General → Auto sensitivity. Currently Off.");
}

}  // namespace
}  // namespace orv
