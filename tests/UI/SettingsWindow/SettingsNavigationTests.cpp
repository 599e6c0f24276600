#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/NotificationNames.hpp"
#include "Settings/UILocale.hpp"
#include "UI/SettingsWindow/SettingsNavigation.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace orv {
namespace {

TEST(OVScreenTest, RawValuesRoundTripExactlyAndNothingElseNamesAPage) {
    ASSERT_EQ(allScreens().size(), 12U);
    EXPECT_EQ(allScreens().front(), OVScreen::impact);
    EXPECT_EQ(allScreens().back(), OVScreen::dock);
    for (const OVScreen screen : allScreens()) {
        EXPECT_EQ(fromString(toString(screen)), screen) << toString(screen);
    }
    EXPECT_EQ(fromString("battery"), OVScreen::battery);
    EXPECT_EQ(englishTitle(OVScreen::battery), "Power");
    EXPECT_EQ(fromString("terms"), OVScreen::terms);
    for (const char* notAPage : {"Power", "Impact", "", "dock ", "Dock", "myTerms"}) {
        EXPECT_EQ(fromString(notAPage), std::nullopt) << notAPage;
    }
}

TEST(OVScreenTest, ShortcutsAreDistinctAndTheirLabelsPrintTheKey) {
    std::set<char> keys;
    for (const OVScreen screen : allScreens()) {
        const char key = shortcutKey(screen);
        EXPECT_TRUE(keys.insert(key).second) << "shared key " << key;
        EXPECT_EQ(screenForShortcut(key), screen);
        const std::string printed(1, key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key);
        EXPECT_EQ(shortcutLabel(screen, DesktopVocabulary::mac), "\u2318" + printed);
        // This keyboard's Ctrl, which the window's shortcuts take on the X session and where the simulated desktop
        // stands in for one.
        EXPECT_EQ(shortcutLabel(screen, DesktopVocabulary::x11), "Ctrl+" + printed);
        EXPECT_EQ(shortcutLabel(screen, DesktopVocabulary::standIn), "Ctrl+" + printed);
    }
    EXPECT_EQ(screenForShortcut('0'), OVScreen::battery);
    EXPECT_EQ(screenForShortcut('b'), OVScreen::brightness);
    EXPECT_EQ(screenForShortcut('k'), OVScreen::clipboard);
    // Letters are typed lower case; with Shift they would be another shortcut.
    EXPECT_EQ(screenForShortcut('K'), std::nullopt);
    EXPECT_EQ(screenForShortcut('8'), std::nullopt);
}

// The Command sign names a key X keyboards lack; there the Hotkeys page shows the Ctrl key Command is. Every
// symbol is an image of the program's, which a misspelt name would replace with a plain square.
TEST(OVScreenTest, SymbolsAreTheDesktopsAndEachHasItsImage) {
    const Bundle icons(Bundle::main().resourcePath() / "icons", {});
    for (const OVScreen screen : allScreens()) {
        const std::string_view simulated = systemImage(screen, DesktopVocabulary::mac);
        const std::string_view x11 = systemImage(screen, DesktopVocabulary::x11);
        EXPECT_EQ(simulated == x11, screen != OVScreen::hotkeys) << toString(screen);
        for (const std::string_view image : {simulated, x11}) {
            EXPECT_TRUE(icons.pathForResource(image, "svg")) << image;
        }
    }
    EXPECT_EQ(systemImage(OVScreen::hotkeys, DesktopVocabulary::mac), "command");
    EXPECT_EQ(systemImage(OVScreen::hotkeys, DesktopVocabulary::x11), "ctrl.keycap");
}

TEST(OVScreenTest, TitlesFollowTheInterfaceLanguageAndFallBackToEnglish) {
    InMemoryUserDefaults defaults;
    const LocalizedBundle texts(Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; });
    EXPECT_EQ(title(OVScreen::battery, texts), "Power");
    defaults.set(kUILanguageKey, std::string("ru"));
    EXPECT_EQ(title(OVScreen::battery, texts), "Питание");
    EXPECT_EQ(title(OVScreen::terms, texts), "Мои термины");
    // A language without tables shows the English text.
    defaults.set(kUILanguageKey, std::string("de"));
    EXPECT_EQ(title(OVScreen::terms, texts), "My Terms");
}

TEST(SidebarSectionsTest, ListEveryPageOnceWithGeneralFirst) {
    const std::vector<SidebarSection>& sections = sidebarSections();
    ASSERT_EQ(sections.size(), 3U);
    EXPECT_EQ(sections[0].title, "Typing");
    EXPECT_EQ(sections[1].title, "Toolbox");
    EXPECT_EQ(sections[2].title, "System");
    EXPECT_EQ(sections[0].pages.front(), OVScreen::general);
    EXPECT_EQ(sections[0].pages.size(), 7U);
    EXPECT_EQ(sections[1].pages.size(), 4U);
    EXPECT_EQ(sections[2].pages, std::vector<OVScreen>{OVScreen::permissions});
    std::multiset<OVScreen> listed;
    for (const SidebarSection& section : sections) {
        listed.insert(section.pages.begin(), section.pages.end());
    }
    EXPECT_EQ(listed, std::multiset<OVScreen>(allScreens().begin(), allScreens().end()));
}

TEST(InitialScreenTest, MissingPermissionLeadsToPermissionsOnlyWhenNothingWasAskedForAndTheTapIsNeeded) {
    struct Case {
        const char* name;
        OVScreen active;
        InitialScreenInputs inputs;
        OVScreen expected;
    };
    const Case cases[] = {
        {"tap needed, permission missing", OVScreen::impact, {std::nullopt, true, true}, OVScreen::permissions},
        {"tap needed, all granted", OVScreen::impact, {std::nullopt, true, false}, OVScreen::impact},
        {"tap not needed, permission missing", OVScreen::impact, {std::nullopt, false, true}, OVScreen::impact},
        {"page asked for", OVScreen::general, {OVScreen::general, true, true}, OVScreen::general},
        {"reopened on another page", OVScreen::dock, {std::nullopt, false, false}, OVScreen::dock},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseInitialScreen(c.active, c.inputs), c.expected) << c.name;
    }
}

TEST(ScreenForNotificationTest, OnlyExactPageNamesAndTheHotkeysRequestChooseAPage) {
    const std::string open(kOpenSettingsScreenNotification);
    const std::string hotkeys(kOpenHotkeysScreenNotification);
    const std::string key(kScreenUserInfoKey);
    struct Case {
        Notification notification;
        std::optional<OVScreen> expected;
    };
    const int sender = 0;
    const Case cases[] = {
        {{open, nullptr, {{key, "dock"}}}, OVScreen::dock},
        {{open, nullptr, {{key, "Dock"}}}, std::nullopt},
        {{open, nullptr, {{key, "5"}}}, std::nullopt},
        {{open, nullptr, {}}, std::nullopt},
        {{open, nullptr, {{"page", "dock"}}}, std::nullopt},
        {{hotkeys, nullptr, {}}, OVScreen::hotkeys},
        {{hotkeys, &sender, {{key, "dock"}}}, OVScreen::hotkeys},
        {{"orvelandis.typing-permissions-required", nullptr, {{key, "dock"}}}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screenForNotification(c.notification), c.expected) << c.notification.name;
    }
}

}  // namespace
}  // namespace orv
