#include "UI/DockMirror/DockMirrorPageRules.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "Settings/SettingsStore.hpp"

#include <algorithm>
#include <cmath>

namespace orv {

namespace DockMirrorPageOptions {

std::vector<OVOption<std::string>> behaviors() {
    std::vector<OVOption<std::string>> options;
    for (const DockMirrorBehavior behavior : kDockMirrorBehaviors) {
        options.push_back({std::string(toString(behavior)), std::string(label(behavior))});
    }
    return options;
}

std::vector<OVOption<std::string>> edges() {
    return {{"", "Match the real Dock"}, {"bottom", "Bottom"}, {"left", "Left"}, {"right", "Right"}};
}

std::vector<OVOption<std::string>> magnifications() {
    return {{"", "Follow the real Dock"}, {"on", "On"}, {"off", "Off"}};
}

}  // namespace DockMirrorPageOptions

DockMirrorStatusInputs dockMirrorStatusInputs(const SettingsStore& settings) {
    return {preferredDockDisplay(settings.dockMirrorTargetDisplayRaw()), settings.dockMirrorEnabled(),
            dockMirrorBehaviorOrDefault(settings.dockMirrorBehaviorRaw())};
}

std::optional<DockStatusRows> dockStatusRows(const DockMirrorStatus& status) {
    if (status.displayCount <= 1) {
        return std::nullopt;
    }
    const DockStatusBadge on{"On", OVBadgeTone::green, true, false};
    const DockStatusBadge off{"Off", OVBadgeTone::neutral, false, false};
    DockStatusRows rows{
        .mirrorState = status.isEnabled ? on : off,
        .displaysDetected = {std::to_string(status.displayCount), OVBadgeTone::neutral, false, true},
        .realDockScreen = status.dockScreenName,
        .mirroredOnto = off,
    };
    if (status.isEnabled && status.mirrorCount == 0) {
        rows.mirroredOnto = DockStatusBadge{"None", OVBadgeTone::neutral, false, false};
    } else if (status.isEnabled) {
        std::string names;
        for (const std::string& name : status.mirroredScreenNames) {
            names += (names.empty() ? "" : ", ") + name;
        }
        rows.mirroredOnto = names;
    }
    return rows;
}

DockMirrorPageModel::DockMirrorPageModel(DockMirrorPageServices services)
    : services_(std::move(services)), statusInputs_(dockMirrorStatusInputs(services_.settings)) {
    refreshStatus();
}

bool DockMirrorPageModel::matchesRealDockSize() const {
    return services_.settings.dockMirrorTileSize() < kSmallestTileOverride;
}

void DockMirrorPageModel::setMatchesRealDockSize(bool on) {
    services_.settings.setDockMirrorTileSize(
        on ? 0 : std::clamp(services_.realDockTileSize(), kSmallestIconSize, kLargestIconSize));
}

double DockMirrorPageModel::iconSize() const {
    return std::clamp(services_.settings.dockMirrorTileSize(), kSmallestIconSize, kLargestIconSize);
}

void DockMirrorPageModel::setIconSize(double points) {
    services_.settings.setDockMirrorTileSize(points);
}

double DockMirrorPageModel::opacityPercent() const {
    return std::round(services_.settings.dockMirrorBackgroundOpacity() * 100);
}

void DockMirrorPageModel::setOpacityPercent(double percent) {
    services_.settings.setDockMirrorBackgroundOpacity(percent / 100);
}

std::vector<OVOption<std::string>> DockMirrorPageModel::displayOptions(const LocalizedBundle& texts) const {
    std::vector<OVOption<std::string>> options{{"", texts.localizedString("Automatic")}};
    for (const DockDisplayChoice& choice : services_.displayChoices()) {
        options.push_back({std::to_string(choice.id), choice.name});
    }
    return options;
}

std::string DockMirrorPageModel::displaySelection() const {
    std::string stored = services_.settings.dockMirrorTargetDisplayRaw();
    for (const DockDisplayChoice& choice : services_.displayChoices()) {
        if (stored == std::to_string(choice.id)) {
            return stored;
        }
    }
    return "";
}

void DockMirrorPageModel::setDisplaySelection(const std::string& display) {
    services_.settings.setDockMirrorTargetDisplayRaw(display);
}

void DockMirrorPageModel::refreshStatus() {
    statusInputs_ = dockMirrorStatusInputs(services_.settings);
    status_ = services_.status(statusInputs_.preferredDisplay, statusInputs_.isEnabled, statusInputs_.behavior);
}

bool DockMirrorPageModel::refreshStatusIfItsSettingsChanged() {
    if (dockMirrorStatusInputs(services_.settings) == statusInputs_) {
        return false;
    }
    refreshStatus();
    return true;
}

}  // namespace orv
