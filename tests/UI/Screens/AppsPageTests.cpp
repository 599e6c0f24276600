#include "ScreenTesting.hpp"
#include "UI/Kit/KitApplication.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/AppLayoutDefaultsStore.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Screens/AppsPage.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

class AppsPageTest : public ::testing::Test {
protected:
    AppsPageTest() { ensureKitApplication(); }

    std::unique_ptr<AppsScreenView> makePage() {
        auto page =
            std::make_unique<AppsScreenView>(englishTexts(), AppsPageServices{settings_, profiles_, layouts_,
                                                                              [this](QWidget*, const LocalizedBundle&) {
                                                                                  ++pickerRuns_;
                                                                                  return chosen_;
                                                                              },
                                                                              [] { return false; }});
        page->resize(800, 2600);
        page->show();
        settle();
        return page;
    }

    // The page's buttons with this title, in page order: the profiles' "Add app" comes first.
    static std::vector<OVButton*> buttons(const QWidget& page, const std::string& title) {
        return named<OVButton>(page, title);
    }

    static QCheckBox* tick(const QWidget& page, const std::string& bundle) {
        for (QCheckBox* box : shown<QCheckBox>(page)) {
            if (box->accessibleName().toStdString() == bundle) {
                return box;
            }
        }
        return nullptr;
    }

    static std::string badge(const QWidget& page) { return shown<OVBadge>(page).front()->content().text; }

    InMemoryUserDefaults defaults_;
    SettingsStore settings_{defaults_};
    AppProfilesStore profiles_{defaults_};
    AppLayoutDefaultsStore layouts_{defaults_};
    std::optional<std::string> chosen_;
    int pickerRuns_ = 0;
};

TEST_F(AppsPageTest, AddingAndRemovingADisabledApp) {
    const auto page = makePage();
    EXPECT_EQ(badge(*page), "18 apps · 14 blocked");
    ASSERT_EQ(buttons(*page, "Add app").size(), 2u);

    // A cancelled picker changes nothing.
    click(buttons(*page, "Add app")[1]);
    EXPECT_EQ(pickerRuns_, 1);
    EXPECT_TRUE(settings_.userBlacklist().empty());

    chosen_ = "org.keepassxc.KeePassXC";
    click(buttons(*page, "Add app")[1]);
    EXPECT_EQ(settings_.userBlacklist(), SettingsStore::IdentifierSet{"org.keepassxc.KeePassXC"});
    EXPECT_EQ(badge(*page), "18 apps · 15 blocked");
    EXPECT_TRUE(showsText(*page, "Keepassxc"));

    // "Remove selected" waits for a tick, and removes the ticked built-in and the user's own alike.
    EXPECT_FALSE(buttons(*page, "Remove selected").front()->isEnabled());
    tick(*page, "org.keepassxc.KeePassXC")->click();
    settle();
    tick(*page, "com.apple.Terminal")->click();
    settle();
    ASSERT_TRUE(buttons(*page, "Remove selected").front()->isEnabled());
    EXPECT_TRUE(buttons(*page, "Restore defaults").empty());
    click(buttons(*page, "Remove selected").front());
    EXPECT_TRUE(settings_.userBlacklist().empty());
    EXPECT_EQ(settings_.removedDefaultBlacklist(), SettingsStore::IdentifierSet{"com.apple.Terminal"});
    EXPECT_EQ(tick(*page, "com.apple.Terminal"), nullptr);
    EXPECT_EQ(badge(*page), "18 apps · 13 blocked");
    ASSERT_EQ(buttons(*page, "Restore defaults").size(), 1u);

    click(buttons(*page, "Restore defaults").front());
    EXPECT_TRUE(settings_.removedDefaultBlacklist().empty());
    EXPECT_NE(tick(*page, "com.apple.Terminal"), nullptr);
}

TEST_F(AppsPageTest, AddingAProfileAppStartsItConservativeAndShowsItsLayoutRowsFreshOnShow) {
    const auto page = makePage();
    chosen_ = "org.gnome.gedit";
    click(buttons(*page, "Add app")[0]);
    EXPECT_EQ(profiles_.profiles(), (std::map<std::string, AutoMode>{{"org.gnome.gedit", AutoMode::conservative}}));
    EXPECT_EQ(badge(*page), "19 apps · 14 blocked");

    EXPECT_TRUE(showsText(*page,
                          "No per-app layout defaults yet. Accept a Worst-layout-app suggestion on the "
                          "Impact tab to create one."));
    layouts_.save({{"ru.keepcoder.Telegram", SuggestedLayout::russian}});
    page->hide();
    page->show();
    settle();
    EXPECT_TRUE(showsText(*page, "Telegram"));
    EXPECT_TRUE(showsText(*page, "Russian"));
}

}  // namespace
}  // namespace orv
