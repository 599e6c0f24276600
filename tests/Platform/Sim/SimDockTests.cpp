#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimDesktopFiles.hpp"
#include "Platform/Sim/SimDockDomain.hpp"
#include "Platform/Sim/SimRunningApplications.hpp"
#include "Support/ManualMainQueue.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(SimDock, ItsEdgeAndAutoHideGiveTheVisibleFrame) {
    struct Case {
        const char* orientation;
        bool autohide;
        Rect expected;
    };
    const Case cases[] = {
        {"bottom", false, Rect{100, 0, 1440, 836}},
        {"left", false, Rect{164, 0, 1376, 900}},
        {"right", false, Rect{100, 0, 1376, 900}},
        {"bottom", true, Rect{100, 0, 1440, 900}},
    };
    SimDock larger;
    larger.preferences.set("tilesize", 64.0);
    EXPECT_EQ(larger.visibleFrame(Rect{0, 0, 1440, 900}), (Rect{0, 0, 1440, 820}));
    for (const Case& c : cases) {
        SimDock dock;
        dock.preferences.set("tilesize", 48);
        dock.preferences.set("orientation", c.orientation);
        dock.preferences.set("autohide", c.autohide);
        EXPECT_EQ(dock.visibleFrame(Rect{100, 0, 1440, 900}), c.expected) << c.orientation << c.autohide;
    }
}

TEST(SimDock, TerminatedItStartsAgainAndReadsItsPreferences) {
    SimDesktop desktop;
    SimDockDomain domain(desktop.dock);
    SimRunningApplications applications(desktop);
    desktop.dock.launch(desktop.applications);
    const ProcessId first = desktop.dock.processIdentifier(desktop.applications);
    ASSERT_FALSE(applications.application(first)->hasRegularActivationPolicy);

    domain.defaults()->set("persistent-apps", PropertyListValue::Array{PropertyListValue("pinned")});
    EXPECT_TRUE(desktop.dock.shownApps.empty());
    domain.synchronize();
    applications.terminate(first);

    const ProcessId second = desktop.dock.processIdentifier(desktop.applications);
    EXPECT_NE(second, first);
    EXPECT_EQ(applications.application(first), std::nullopt);
    EXPECT_EQ(desktop.dock.shownApps, PropertyListValue::Array{PropertyListValue("pinned")});
    EXPECT_EQ(desktop.dock.events,
              (std::vector<std::string>{"launched " + std::to_string(first), "synchronize",
                                        "terminated " + std::to_string(first), "launched " + std::to_string(second)}));

    desktop.dock.domainOpens = false;
    EXPECT_EQ(domain.defaults(), nullptr);
}

TEST(SimDock, FilesMoveToTheTrashWithWhatTheyHold) {
    SimDesktop desktop;
    ManualMainQueue queue;
    SimDesktopFiles files(desktop, queue);
    desktop.files.addFolder(desktop.files.home / "Projects");
    desktop.files.items[desktop.files.home / "Projects" / "plan.txt"] = SimFileItem{};
    std::vector<std::optional<std::string>> outcomes;
    const auto record = [&](const std::optional<std::string>& error) { outcomes.push_back(error); };

    files.moveToTrash(desktop.files.home / "Projects", record);
    files.moveToTrash(desktop.files.home / "Missing", record);
    EXPECT_TRUE(outcomes.empty());
    queue.drain();

    ASSERT_EQ(outcomes.size(), 2U);
    EXPECT_EQ(outcomes[0], std::nullopt);
    EXPECT_TRUE(outcomes[1]);
    const std::filesystem::path trash = files.trashFolder();
    EXPECT_TRUE(files.exists(trash / "Projects" / "plan.txt"));
    EXPECT_FALSE(files.exists(desktop.files.home / "Projects"));
    EXPECT_EQ(files.iconName(trash / "Projects"), "folder");

    EXPECT_EQ(files.emptyTrash(), std::nullopt);
    EXPECT_EQ(desktop.files.count(trash), 0U);
    EXPECT_FALSE(files.exists(trash / "Projects" / "plan.txt"));
}

}  // namespace
}  // namespace orv
