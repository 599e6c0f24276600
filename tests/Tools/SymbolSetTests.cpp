#include "tools/render-views/LanguageGallery.hpp"
#include "UI/Kit/KitApplication.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Power/PowerTexts.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/SettingsStore.hpp"
#include "Stats/AchievementCatalog.hpp"
#include "Support/LogCapture.hpp"
#include "UI/Kit/SymbolIcon.hpp"
#include "UI/SettingsWindow/OVScreen.hpp"
#include "UI/StatusMenu/StatusMenuDockMirror.hpp"
#include "UI/StatusMenu/StatusMenuModel.hpp"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace orv {
namespace {

class OneScreen final : public StatusMenuDockMirror {
public:
    std::vector<DockDisplayChoice> displayChoices() const override { return {{1, "Built-in Retina Display"}}; }
};

void insertIconNames(std::set<std::string>& names, const std::vector<StatusMenuItem>& items) {
    for (const StatusMenuItem& item : items) {
        if (!item.iconName.empty()) {
            names.insert(item.iconName);
        }
        insertIconNames(names, item.submenu);
    }
}

// The status menu leaves out a symbol it has no image of, so its items are asked for their names: every item
// it can show, in a quiet state and in one with every notice.
void insertStatusMenuNames(std::set<std::string>& names) {
    InMemoryUserDefaults defaults;
    const SettingsStore settings(defaults);
    const AppProfilesStore profiles(defaults);
    const LocalizedBundle texts(Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; });
    const OneScreen dock;
    const StatusMenuState everyNotice{.permissionsNeeded = true,
                                      .hotkeyRegistrationErrors = {HotkeyRegistrar::kHotkeyExists},
                                      .diagnosticSummary = "ghbdtn -> привет",
                                      .hasReversibleCorrection = true,
                                      .frontmostBundleID = "com.apple.Notes",
                                      .canCheckForUpdates = true};
    for (const StatusMenuState& state : {StatusMenuState{}, everyNotice}) {
        insertIconNames(names, statusMenuItems({settings, profiles, texts, &dock}, state));
    }
}

// The names the program takes from its tables rather than writing them where it draws them.
std::set<std::string> tabledSymbolNames() {
    std::set<std::string> names;
    insertStatusMenuNames(names);
    for (const AchievementDescriptor& descriptor : AchievementCatalog::all()) {
        names.insert(descriptor.icon);
    }
    for (const OVScreen screen : allScreens()) {
        for (const DesktopVocabulary vocabulary : {DesktopVocabulary::mac, DesktopVocabulary::x11}) {
            names.insert(std::string(systemImage(screen, vocabulary)));
        }
    }
    for (const ChargeState state : {ChargeState::charging, ChargeState::discharging}) {
        for (std::int64_t percent = 0; percent <= 100; ++percent) {
            PowerSnapshot snapshot;
            snapshot.state = state;
            snapshot.percentage = percent;
            names.insert(PowerTexts::batterySymbolName(snapshot));
        }
    }
    return names;
}

// Every symbol the program names has an image of its own in the set, so no view shows the stand-in glyph.
TEST(SymbolSetTest, EverySymbolTheProgramNamesHasAnImage) {
    ensureKitApplication();
    for (const std::string& name : tabledSymbolNames()) {
        EXPECT_TRUE(hasSymbolImage(name)) << name;
    }

    // The views name the rest where they draw them; the set says which it lacks as it draws them.
    const LogCapture log;
    for (const char* language : {"en", "ru"}) {
        LanguageGallery gallery(language);
        for (const GalleryEntry& entry : gallery.entries()) {
            const std::unique_ptr<QWidget> widget = shownEntry(entry);
            widget->grab();
        }
    }
    for (const LogEntry& entry : log.entries()) {
        EXPECT_EQ(entry.message.find("no symbol image named"), std::string::npos) << entry.message;
    }
}

}  // namespace
}  // namespace orv
