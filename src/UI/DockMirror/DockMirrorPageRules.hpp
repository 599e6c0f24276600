#pragma once

#include "DockMirror/DockMirrorScreens.hpp"
#include "DockMirror/DockMirrorSettings.hpp"
#include "Platform/DisplayId.hpp"
#include "UI/Kit/Binding.hpp"
#include "UI/Kit/OVBadgeTone.hpp"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orv {

class LocalizedBundle;
class NotificationCenter;
class SettingsStore;

// What the Dock page works with; all of it outlives the page. The page only writes the Dock mirror settings;
// the running copies follow them through the application delegate, so it never reaches the controller itself.
struct DockMirrorPageServices {
    SettingsStore& settings;
    // Where the copies would go for these settings on the screens connected now.
    std::function<DockMirrorStatus(std::optional<DisplayId> preferredDisplay, bool isEnabled,
                                   DockMirrorBehavior behavior)>
        status;
    // The displays a copy can be shown on, labelled, in screen order; none with fewer than two screens.
    std::function<std::vector<DockDisplayChoice>()> displayChoices;
    // The real Dock's tile size in points, read from its preferences when asked.
    std::function<double()> realDockTileSize;
    // Tells of screens connected, removed or rearranged.
    NotificationCenter& notifications;
};

// The page's fixed choices, as (stored value, English label).
namespace DockMirrorPageOptions {

// Looked up in the string tables.
std::vector<OVOption<std::string>> behaviors();
// Shown as they are, in every language.
std::vector<OVOption<std::string>> edges();
std::vector<OVOption<std::string>> magnifications();

}  // namespace DockMirrorPageOptions

// The three settings the status depends on, read as the copies read them.
struct DockMirrorStatusInputs {
    std::optional<DisplayId> preferredDisplay;
    bool isEnabled = false;
    DockMirrorBehavior behavior = DockMirrorBehavior::reserveSpace;

    bool operator==(const DockMirrorStatusInputs&) const = default;
};

DockMirrorStatusInputs dockMirrorStatusInputs(const SettingsStore& settings);

// A badge of the status section; its text is looked up unless monospaced.
struct DockStatusBadge {
    std::string text;
    OVBadgeTone tone = OVBadgeTone::neutral;
    bool dot = false;
    bool monospaced = false;

    bool operator==(const DockStatusBadge&) const = default;
};

// The four rows the status section shows while more than one display is connected.
struct DockStatusRows {
    DockStatusBadge mirrorState;
    DockStatusBadge displaysDetected;
    // None when the real Dock's screen is not found.
    std::optional<std::string> realDockScreen;
    // A badge when nothing is mirrored, else the mirrored screens' names.
    std::variant<DockStatusBadge, std::string> mirroredOnto;

    bool operator==(const DockStatusRows&) const = default;
};

// None while at most one display is connected: the section then says so instead.
std::optional<DockStatusRows> dockStatusRows(const DockMirrorStatus& status);

// What the Dock page shows and writes for the Dock mirror settings, apart from its widgets.
class DockMirrorPageModel {
public:
    // Icon sizes the page offers; below the copies' smallest override they take the real Dock's.
    static constexpr double kSmallestIconSize = 24;
    static constexpr double kLargestIconSize = 96;

    explicit DockMirrorPageModel(DockMirrorPageServices services);

    // The size switch: on while the stored size means the real Dock's. Turning it off starts from the real
    // Dock's size, brought into the slider's range.
    bool matchesRealDockSize() const;
    void setMatchesRealDockSize(bool on);
    // The size slider, present only while the switch is off.
    double iconSize() const;
    void setIconSize(double points);
    // The opacity slider, in whole percent.
    double opacityPercent() const;
    void setOpacityPercent(double percent);

    // "Automatic" first, then each display a copy can go to; `texts` names the first.
    std::vector<OVOption<std::string>> displayOptions(const LocalizedBundle& texts) const;
    // The stored display while it is one of the options, else automatic; the stored text stays as it is.
    std::string displaySelection() const;
    void setDisplaySelection(const std::string& display);

    const DockMirrorStatus& status() const { return status_; }
    void refreshStatus();
    // Refreshes the status only when one of its three settings changed since it was computed; true then.
    bool refreshStatusIfItsSettingsChanged();

private:
    DockMirrorPageServices services_;
    DockMirrorStatusInputs statusInputs_;
    DockMirrorStatus status_;
};

}  // namespace orv
