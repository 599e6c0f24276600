#include "ClipboardPageDesk.hpp"

#include "UI/Screens/ClipboardPageRules.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

using namespace ClipboardScreenContent;

TEST(ClipboardPageRules, TheCountsAndClearButtonsFollowTheHistoryWhetherItIsOnOrOff) {
    const struct {
        const char* name;
        bool enabled;
        int pinned;
        int recent;
        ServiceBadge badge;
        StoredItems stored;
        bool canClearRecent;
        bool canClearAll;
    } cases[] = {
        {"switched off with entries", false, 1, 2, {"Off", OVBadgeTone::neutral}, {1, 2}, true, true},
        {"only pinned entries", true, 2, 0, {"On", OVBadgeTone::green}, {2, 0}, false, true},
        {"only recent entries", true, 0, 1, {"On", OVBadgeTone::green}, {0, 1}, true, true},
        {"no entries", true, 0, 0, {"On", OVBadgeTone::green}, {0, 0}, false, false},
    };
    for (const auto& c : cases) {
        ClipboardPageDesk desk;
        for (int index = 0; index < c.pinned + c.recent; ++index) {
            desk.copy("copy " + std::to_string(index), index < c.pinned);
        }
        ClipboardPageModel model(desk.settings, desk.history);
        model.setHistoryEnabled(c.enabled);

        EXPECT_EQ(model.badge(), c.badge) << c.name;
        const StoredItems stored = model.storedItems();
        EXPECT_EQ(stored, c.stored) << c.name;
        EXPECT_EQ(stored.canClearRecent(), c.canClearRecent) << c.name;
        EXPECT_EQ(stored.canClearAll(), c.canClearAll) << c.name;
        EXPECT_EQ(itemsCountText(stored.recent, desk.texts), std::to_string(c.recent) + " stored") << c.name;
    }
}

TEST(ClipboardPageRules, ExcludedAppsAreListedInCodePointOrderUnderTheirIdentifiersLastPiece) {
    const struct {
        const char* name;
        std::set<std::string> identifiers;
        std::vector<ExcludedAppRow> rows;
    } cases[] = {
        {"none", {}, {}},
        {"named and ordered",
         {"org.mozilla.firefox", "com.apple.Safari", "com.Zed.app", "org.keepassxc.KeePassXC"},
         {{"com.Zed.app", "App"},
          {"com.apple.Safari", "Safari"},
          {"org.keepassxc.KeePassXC", "Keepassxc"},
          {"org.mozilla.firefox", "Firefox"}}},
        {"nothing but dots is shown as it is", {"..."}, {{"...", "..."}}},
        {"an empty last piece is passed over", {"org.example.editor."}, {{"org.example.editor.", "Editor"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(excludedAppRows(c.identifiers), c.rows) << c.name;
    }
}

TEST(ClipboardPageModel, AChangedSettingIsAppliedToTheHistoryAtOnce) {
    const struct {
        const char* name;
        std::function<void(ClipboardPageDesk&)> fill;
        std::function<void(ClipboardPageModel&)> change;
        std::vector<std::string> titles;
    } cases[] = {
        {"one day drops older recent entries but no pinned one",
         [](ClipboardPageDesk& desk) {
             desk.copy("old pinned", true);
             desk.copy("old");
             desk.time.advance(2 * ClipboardPageDesk::kDay);
             desk.copy("new");
         },
         [](ClipboardPageModel& model) { model.setRetentionDays(1); },
         {"old pinned", "new"}},
        {"thirty days keeps them",
         [](ClipboardPageDesk& desk) {
             desk.copy("old");
             desk.time.advance(2 * ClipboardPageDesk::kDay);
             desk.copy("new");
         },
         [](ClipboardPageModel& model) { model.setRetentionDays(30); },
         {"new", "old"}},
        {"twenty-five keeps the newest recent entries besides the pinned ones",
         [](ClipboardPageDesk& desk) {
             desk.copy("pinned", true);
             for (int index = 1; index <= 27; ++index) {
                 desk.time.advance(1);
                 desk.copy(std::to_string(index));
             }
         },
         [](ClipboardPageModel& model) { model.setMaxItems(25); },
         {"pinned", "27", "26", "25", "24", "23", "22", "21", "20", "19", "18", "17", "16",
          "15",     "14", "13", "12", "11", "10", "9",  "8",  "7",  "6",  "5",  "4",  "3"}},
        {"switching the history drops what expired meanwhile",
         [](ClipboardPageDesk& desk) {
             desk.copy("old");
             desk.time.advance(8 * ClipboardPageDesk::kDay);
         },
         [](ClipboardPageModel& model) { model.setHistoryEnabled(false); },
         {}},
    };
    for (const auto& c : cases) {
        ClipboardPageDesk desk;
        c.fill(desk);
        ClipboardPageModel model(desk.settings, desk.history);

        c.change(model);

        EXPECT_EQ(desk.titles(), c.titles) << c.name;
    }
}

TEST(ClipboardPageModel, AddingAndRemovingExcludedApps) {
    ClipboardPageDesk desk;
    ClipboardPageModel model(desk.settings, desk.history);
    const std::set<std::string> firefox = {"org.mozilla.firefox"};
    const struct {
        const char* name;
        std::function<void()> act;
        std::set<std::string> excluded;
    } steps[] = {
        {"a cancelled picker adds nothing", [&] { model.addExcludedApp(std::nullopt); }, {}},
        {"a picked app is added", [&] { model.addExcludedApp("org.mozilla.firefox"); }, firefox},
        {"an entry without an identifier is ignored", [&] { model.addExcludedApp(""); }, firefox},
        {"an app already listed stays listed once", [&] { model.addExcludedApp("org.mozilla.firefox"); }, firefox},
        {"removing an app not listed changes nothing", [&] { model.removeExcludedApp("org.example.absent"); }, firefox},
        {"a listed app is removed", [&] { model.removeExcludedApp("org.mozilla.firefox"); }, {}},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(desk.settings.clipboardExcludedBundleIDs(), step.excluded) << step.name;
    }
}

}  // namespace
}  // namespace orv
