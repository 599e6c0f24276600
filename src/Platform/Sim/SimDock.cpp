#include "Platform/Sim/SimDock.hpp"

#include "Platform/Sim/SimApplications.hpp"
#include "Platform/Sim/SimFiles.hpp"

#include <algorithm>

namespace orv {
namespace {

using Dictionary = PropertyListValue::Dictionary;

}  // namespace

Dictionary SimDock::fileTile(const std::string& urlString, const std::optional<std::string>& label,
                             const std::optional<std::string>& bundleIdentifier) {
    Dictionary tileData{{"file-data", Dictionary{{"_CFURLString", urlString}, {"_CFURLStringType", 15}}},
                        {"file-type", 41}};
    if (label) {
        tileData.emplace("file-label", *label);
    }
    if (bundleIdentifier) {
        tileData.emplace("bundle-identifier", *bundleIdentifier);
    }
    return Dictionary{{"tile-data", std::move(tileData)}, {"tile-type", "file-tile"}};
}

Dictionary SimDock::spacerTile() {
    return Dictionary{{"tile-data", Dictionary{}}, {"tile-type", "spacer-tile"}};
}

Dictionary SimDock::webLinkTile() {
    return Dictionary{
        {"tile-data",
         Dictionary{{"label", "Example"},
                    {"url", Dictionary{{"_CFURLString", "https://example.com/"}, {"_CFURLStringType", 15}}}}},
        {"tile-type", "url-tile"}};
}

void SimDock::launch(SimApplications& applications) {
    SimApplication& dock = applications.running.emplace_back();
    dock.bundleIdentifier = kBundleIdentifier;
    dock.localizedName = "Dock";
    dock.processIdentifier = applications.nextProcessIdentifier++;
    dock.regularActivationPolicy = false;
    dock.bundlePath = "/System/Library/CoreServices/Dock.app";
    dock.menuBar.reset();
    shownApps = preferences.array("persistent-apps").value_or(PropertyListValue::Array{});
    shownOthers = preferences.array("persistent-others").value_or(PropertyListValue::Array{});
    events.push_back("launched " + std::to_string(dock.processIdentifier));
}

ProcessId SimDock::processIdentifier(const SimApplications& applications) const {
    const auto found =
        std::ranges::find(applications.running, std::string(kBundleIdentifier), &SimApplication::bundleIdentifier);
    return found == applications.running.end() ? 0 : found->processIdentifier;
}

Rect SimDock::visibleFrame(const Rect& frame) const {
    if (preferences.boolValue("autohide").value_or(false)) {
        return frame;
    }
    // The Dock writes its sizes as integers or as reals.
    const double tileSize =
        preferences.doubleValue("tilesize").value_or(static_cast<double>(preferences.integer("tilesize").value_or(48)));
    // The tiles, their running indicators and the margin the Dock keeps around them.
    const double strip = std::min(tileSize + 16, frame.height);
    const std::string edge = preferences.string("orientation").value_or("bottom");
    if (edge == "left") {
        return Rect{frame.x + strip, frame.y, frame.width - strip, frame.height};
    }
    if (edge == "right") {
        return Rect{frame.x, frame.y, frame.width - strip, frame.height};
    }
    return Rect{frame.x, frame.y, frame.width, frame.height - strip};
}

void SimDock::setUpUsualDock(SimFiles& files) {
    files.addApplication("/Applications/Mail.app", "com.apple.mail");
    files.addApplication("/Applications/Notes.app", "com.apple.Notes");
    files.addApplication("/Applications/Calculator.app", "com.apple.calculator");
    files.addFolder(files.home / "Downloads");
    preferences.set("persistent-apps",
                    PropertyListValue::Array{
                        fileTile("file:///System/Library/CoreServices/Finder.app/", "Finder", "com.apple.finder"),
                        fileTile("file:///Applications/Mail.app/", "Mail", "com.apple.mail"),
                        spacerTile(),
                        PropertyListValue("an element no Dock wrote"),
                        fileTile("file:///Applications/Notes.app/", "Notes", "com.apple.Notes"),
                        fileTile("file:///Applications/Mail.app/", "Mail", "COM.APPLE.MAIL"),
                    });
    preferences.set("persistent-others",
                    PropertyListValue::Array{
                        fileTile("file://" + (files.home / "Downloads").string() + "/", "Downloads"),
                        webLinkTile(),
                        Dictionary{{"tile-data", Dictionary{{"widget", "clock"}}}, {"tile-type", "widget-tile"}},
                    });
    preferences.set("tilesize", 48);
    preferences.set("magnification", false);
    preferences.set("largesize", 64);
    preferences.set("orientation", "bottom");
    preferences.set("show-recents", false);
    preferences.set("autohide", false);
}

}  // namespace orv
