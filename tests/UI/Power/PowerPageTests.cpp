#include "UI/Kit/KitApplication.hpp"

#include "Power/MachinePowerNeedsProviding.hpp"
#include "Power/PowerMonitor.hpp"
#include "Power/PowerSupplyTree.hpp"
#include "Support/ManualMainQueue.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Power/LaptopChargeView.hpp"
#include "UI/Power/PowerPage.hpp"
#include "UI/SettingsWindow/EmptyCard.hpp"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

class LaptopNeeds final : public MachinePowerNeedsProviding {
public:
    std::optional<int> minimumAdapterWatts() const override { return 67; }
    std::optional<int> fastChargeWatts() const override { return 96; }
};

// A power-supply tree with one battery and one USB-C adapter whose files the test rewrites.
class PowerTree {
public:
    PowerTree() : root_(folder_.path().toStdString()) {}

    const std::filesystem::path& root() const { return root_; }

    void write(const std::string& supply, const std::map<std::string, std::string>& files) const {
        const std::filesystem::path folder = root_ / "class/power_supply" / supply;
        std::filesystem::create_directories(folder);
        for (const auto& [name, value] : files) {
            std::ofstream(folder / name) << value << "\n";
        }
    }

    void charging(int percent) const {
        write("BAT0",
              {{"type", "Battery"}, {"present", "1"}, {"status", "Charging"}, {"capacity", std::to_string(percent)}});
        write("ADP1", {{"type", "USB_PD"}, {"online", "1"}, {"voltage_max", "20000000"}, {"current_max", "3250000"}});
    }

    void discharging(int percent) const {
        write("BAT0", {{"status", "Discharging"}, {"capacity", std::to_string(percent)}});
        write("ADP1", {{"online", "0"}});
    }

private:
    QTemporaryDir folder_;
    std::filesystem::path root_;
};

// The page's widgets declare no meta-object of their own, so they are told apart by their C++ type.
template <class Widget>
std::vector<const Widget*> shown(const QWidget& page) {
    std::vector<const Widget*> widgets;
    for (const QWidget* child : page.findChildren<QWidget*>()) {
        const auto* widget = dynamic_cast<const Widget*>(child);
        if (widget != nullptr && widget->isVisibleTo(&page)) {
            widgets.push_back(widget);
        }
    }
    return widgets;
}

std::vector<OVBadge::Content> shownBadges(const QWidget& page) {
    std::vector<OVBadge::Content> badges;
    for (const OVBadge* badge : shown<OVBadge>(page)) {
        badges.push_back(badge->content());
    }
    return badges;
}

bool showsBadge(const QWidget& page, const std::string& text, OVBadgeTone tone) {
    for (const OVBadge::Content& badge : shownBadges(page)) {
        if (badge.text == text && badge.tone == tone) {
            return true;
        }
    }
    return false;
}

bool showsBattery(const QWidget& page) {
    return shown<LaptopChargeView>(page).size() == 1 && shown<EmptyCard>(page).empty();
}

TEST(PowerPageTest, FollowsItsMonitorOnlyWhileShown) {
    ensureKitApplication();
    PowerTree tree;
    tree.charging(45);
    const PowerSupplyTree supplies(tree.root());
    ManualMainQueue queue;
    const LaptopNeeds needs;
    BatteryScreenView page(englishTexts(), std::make_unique<PowerMonitor>(queue, supplies), needs);
    page.resize(640, 1000);

    // Before the first reading: the dash badge and the no-battery card.
    EXPECT_FALSE(showsBattery(page));
    EXPECT_TRUE(showsBadge(page, "—", OVBadgeTone::neutral));

    page.show();
    // Blocks built as the page appears are shown on the next turn of the event loop.
    QApplication::processEvents();
    EXPECT_TRUE(showsBattery(page));
    EXPECT_TRUE(showsBadge(page, "Charging", OVBadgeTone::green));
    EXPECT_TRUE(showsBadge(page, "65 W connected", OVBadgeTone::neutral));
    EXPECT_TRUE(showsBadge(page, "67 W minimum", OVBadgeTone::amber));

    tree.discharging(18);
    queue.advance(PowerMonitor::kPollInterval);
    QApplication::processEvents();
    EXPECT_TRUE(showsBadge(page, "On battery", OVBadgeTone::red));
    EXPECT_FALSE(showsBadge(page, "65 W connected", OVBadgeTone::neutral));
    EXPECT_TRUE(showsBadge(page, "67 W minimum", OVBadgeTone::neutral));

    // Hidden, the page stops its monitor: nothing is read any more.
    page.hide();
    tree.charging(50);
    queue.advance(10 * PowerMonitor::kPollInterval);
    EXPECT_EQ(queue.pendingCount(), 0u);
    EXPECT_TRUE(showsBadge(page, "On battery", OVBadgeTone::red));
}

}  // namespace
}  // namespace orv
