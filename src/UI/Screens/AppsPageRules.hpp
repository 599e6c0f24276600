#pragma once

#include "Settings/AutoMode.hpp"
#include "Settings/DesktopVocabulary.hpp"
#include "UI/Kit/OVColor.hpp"
#include "Vocabulary/SuggestedLayout.hpp"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class AppLayoutDefaultsStore;
class AppProfilesStore;
class LocalizedBundle;
class SettingsStore;

// The Apps page's rows and texts, apart from its widgets: per-application modes, the applications where
// text is never changed, and the layouts chosen per application. Each list joins the built-in entries with
// the user's own; lists of identifiers are sorted by code point.
namespace AppsScreenContent {

// "default" for a built-in profile as shipped, "edited" for the user's profile of an application that has
// a built-in one, "custom" for any other.
struct ProfileRow {
    std::string bundle;
    AutoMode mode = AutoMode::conservative;
    std::string source;

    bool operator==(const ProfileRow&) const = default;
};

// Whether the page lists a built-in entry on this desktop: the X session's applications by their windows'
// classes on it, macOS's by their bundle identifiers where the simulated desktop mimics that. Every built-in
// entry stays in force, and what the user stored about any of them stays stored.
bool listsBuiltIn(std::string_view bundle, DesktopVocabulary desktop);

// The user's profiles over the built-in ones still in force.
std::vector<ProfileRow> profileRows(const std::map<std::string, AutoMode>& profiles,
                                    const std::set<std::string>& removedDefaults);

struct DisabledAppRow {
    std::string bundle;
    std::string source;
    bool canRemove = true;

    bool operator==(const DisabledAppRow&) const = default;
};

// The built-in entries still in force, then the user's own that are not built-in: exactly where text is
// left alone.
std::vector<DisabledAppRow> disabledAppRows(const std::set<std::string>& defaults,
                                            const std::set<std::string>& removedDefaults,
                                            const std::set<std::string>& userList);

struct AppPresentation {
    std::string name;
    KitColor color;

    bool operator==(const AppPresentation&) const = default;
};

// A few well-known applications by name and colour; any other by shortAppName on ink2.
AppPresentation presentation(std::string_view bundle);
// The first character of the name, as written, for the application's tile.
std::string tileCharacter(std::string_view name);

// "18 apps · 14 blocked".
std::string headerBadge(std::size_t profileRowCount, std::size_t disabledRowCount, bool russianInterface,
                        const LocalizedBundle& texts);

// The details of the resolution-order card's two rows: how many built-in profiles of this desktop there are,
// removed ones included, and the global mode.
std::string bundledProfileDetail(const LocalizedBundle& texts);
std::string globalModeDetail(const SettingsStore& settings, const LocalizedBundle& texts);

}  // namespace AppsScreenContent

// What the Apps page keeps and does. Every action writes its store first, reading it afresh so a change
// made elsewhere survives, then reads the page's copies back; the disabled-app lists are read from the
// settings each time they are shown.
class AppsPageModel {
public:
    // The built-in rows are those listsBuiltIn() gives for `desktop`.
    AppsPageModel(SettingsStore& settings, AppProfilesStore& profiles, AppLayoutDefaultsStore& layouts,
                  DesktopVocabulary desktop);

    // Called each time the page comes on screen; the ticked rows stay.
    void reloadStores();

    std::vector<AppsScreenContent::ProfileRow> profileRows() const;
    std::vector<AppsScreenContent::DisabledAppRow> disabledAppRows() const;
    const std::map<std::string, SuggestedLayout>& layoutDefaults() const { return layoutDefaults_; }
    bool canRestoreProfileDefaults() const;
    bool canRestoreDisabledDefaults() const;

    void restoreProfileDefaults();
    // A chosen application starts at conservative, whatever it had, and a removed built-in one is back.
    void addProfileApp(const std::string& bundle);
    void setProfileMode(AutoMode mode, const std::string& bundle);
    // A built-in profile is removed too, so the application falls back to the global mode.
    void removeProfile(const std::string& bundle);

    const std::set<std::string>& disabledSelection() const { return disabledSelection_; }
    void setDisabledSelected(const std::string& bundle, bool selected);
    void restoreDisabledDefaults();
    void addDisabledApp(const std::string& bundle);
    void removeSelectedDisabledApps();
    void removeDisabledApp(const std::string& bundle);

    void removeLayoutDefault(const std::string& bundle);

private:
    void reloadProfiles();

    SettingsStore& settings_;
    DesktopVocabulary desktop_;
    AppProfilesStore& profileStore_;
    AppLayoutDefaultsStore& layoutStore_;
    std::map<std::string, AutoMode> profiles_;
    std::set<std::string> removedDefaultProfiles_;
    std::set<std::string> disabledSelection_;
    std::map<std::string, SuggestedLayout> layoutDefaults_;
};

}  // namespace orv
