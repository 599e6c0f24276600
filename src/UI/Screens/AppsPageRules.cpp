#include "UI/Screens/AppsPageRules.hpp"

#include "Power/PowerTexts.hpp"
#include "Settings/AppLayoutDefaultsStore.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/BuiltInAppRules.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/PluralNouns.hpp"
#include "Settings/SettingsStore.hpp"
#include "Support/AppNames.hpp"
#include "Support/Unicode.hpp"
#include "UI/SettingsWindow/PermissionsPageModel.hpp"

#include <algorithm>
#include <array>

namespace orv {
namespace AppsScreenContent {
namespace {

struct KnownApplication {
    std::string_view bundle;
    std::string_view name;
    KitColor color;
};

constexpr std::array<KnownApplication, 5> kKnownApplications = {{
    {"com.tinyspeck.slackmacgap", "Slack", {0x4A, 0x15, 0x4B}},
    {"ru.keepcoder.Telegram", "Telegram", {0x27, 0xA6, 0xE5}},
    {"com.apple.Notes", "Notes", {0xFA, 0xC8, 0x4A}},
    {"com.apple.dt.Xcode", "Xcode", {0x1D, 0x6C, 0xD1}},
    {"com.1password.1password", "1Password", {0x0A, 0x4C, 0xB5}},
}};

// The rows the page lists on this desktop: every one the user made, and the built-in ones of this desktop.
template <typename Row>
std::vector<Row> listed(std::vector<Row> rows, DesktopVocabulary desktop) {
    std::erase_if(rows,
                  [desktop](const Row& row) { return row.source == "default" && !listsBuiltIn(row.bundle, desktop); });
    return rows;
}

}  // namespace

bool listsBuiltIn(std::string_view bundle, DesktopVocabulary desktop) {
    return BuiltInAppRules::isWindowClass(bundle) == (desktop == DesktopVocabulary::x11);
}

std::vector<ProfileRow> profileRows(const std::map<std::string, AutoMode>& profiles,
                                    const std::set<std::string>& removedDefaults) {
    const std::map<std::string, AutoMode>& builtIn = BuiltInAppRules::defaultProfiles();
    // Both maps iterate in byte order, which for UTF-8 is code-point order.
    std::map<std::string, ProfileRow> rows;
    for (const auto& [bundle, mode] : builtIn) {
        if (!removedDefaults.contains(bundle)) {
            rows[bundle] = {bundle, mode, "default"};
        }
    }
    for (const auto& [bundle, mode] : profiles) {
        rows[bundle] = {bundle, mode, builtIn.contains(bundle) ? "edited" : "custom"};
    }
    std::vector<ProfileRow> sorted;
    for (auto& [bundle, row] : rows) {
        sorted.push_back(std::move(row));
    }
    return sorted;
}

std::vector<DisabledAppRow> disabledAppRows(const std::set<std::string>& defaults,
                                            const std::set<std::string>& removedDefaults,
                                            const std::set<std::string>& userList) {
    std::vector<DisabledAppRow> rows;
    for (const std::string& bundle : defaults) {
        if (!removedDefaults.contains(bundle)) {
            rows.push_back({bundle, "default", true});
        }
    }
    for (const std::string& bundle : userList) {
        if (!defaults.contains(bundle)) {
            rows.push_back({bundle, "custom", true});
        }
    }
    return rows;
}

AppPresentation presentation(std::string_view bundle) {
    for (const KnownApplication& known : kKnownApplications) {
        if (known.bundle == bundle) {
            return {std::string(known.name), known.color};
        }
    }
    return {shortAppName(bundle), OVColor::ink2};
}

std::string tileCharacter(std::string_view name) {
    return unicode::graphemePrefix(name, 1);
}

std::string headerBadge(std::size_t profileRowCount, std::size_t disabledRowCount, bool russianInterface,
                        const LocalizedBundle& texts) {
    return std::to_string(profileRowCount) + " " +
           std::string(PluralNouns::apps(static_cast<std::int64_t>(profileRowCount), russianInterface)) + " · " +
           std::to_string(disabledRowCount) + " " + texts.localizedString("blocked");
}

std::string bundledProfileDetail(const LocalizedBundle& texts) {
    const auto& builtIn = BuiltInAppRules::defaultProfiles();
    const auto count = std::ranges::count_if(
        builtIn, [&texts](const auto& profile) { return listsBuiltIn(profile.first, texts.vocabulary()); });
    return PowerTexts::filled(
        texts.localizedString("%d apps ship with a curated mode (Slack → Aggressive, Xcode → Manual, etc)."),
        {static_cast<int>(count)});
}

std::string globalModeDetail(const SettingsStore& settings, const LocalizedBundle& texts) {
    const AutoMode mode = fromString<AutoMode>(settings.autoModeRaw()).value_or(AutoMode::conservative);
    return formatText(texts.localizedString("Set in General → Auto sensitivity. Currently %@."),
                      {localizedTitle(mode, texts)});
}

}  // namespace AppsScreenContent

AppsPageModel::AppsPageModel(SettingsStore& settings, AppProfilesStore& profiles, AppLayoutDefaultsStore& layouts,
                             DesktopVocabulary desktop)
    : settings_(settings), desktop_(desktop), profileStore_(profiles), layoutStore_(layouts) {
    reloadStores();
}

void AppsPageModel::reloadStores() {
    reloadProfiles();
    layoutDefaults_ = layoutStore_.load();
}

void AppsPageModel::reloadProfiles() {
    profiles_ = profileStore_.profiles();
    removedDefaultProfiles_ = profileStore_.removedDefaultProfiles();
}

std::vector<AppsScreenContent::ProfileRow> AppsPageModel::profileRows() const {
    return AppsScreenContent::listed(AppsScreenContent::profileRows(profiles_, removedDefaultProfiles_), desktop_);
}

std::vector<AppsScreenContent::DisabledAppRow> AppsPageModel::disabledAppRows() const {
    return AppsScreenContent::listed(
        AppsScreenContent::disabledAppRows(BuiltInAppRules::defaultBlacklist(), settings_.removedDefaultBlacklist(),
                                           settings_.userBlacklist()),
        desktop_);
}

// Only a row the page would list again: restoring entries of the other desktop would change nothing shown.
bool AppsPageModel::canRestoreProfileDefaults() const {
    return std::ranges::any_of(removedDefaultProfiles_, [this](const std::string& bundle) {
        return BuiltInAppRules::defaultProfiles().contains(bundle) && AppsScreenContent::listsBuiltIn(bundle, desktop_);
    });
}

bool AppsPageModel::canRestoreDisabledDefaults() const {
    return std::ranges::any_of(settings_.removedDefaultBlacklist(), [this](const std::string& bundle) {
        return BuiltInAppRules::defaultBlacklist().contains(bundle) &&
               AppsScreenContent::listsBuiltIn(bundle, desktop_);
    });
}

void AppsPageModel::restoreProfileDefaults() {
    profileStore_.restoreDefaultProfiles();
    reloadProfiles();
}

void AppsPageModel::addProfileApp(const std::string& bundle) {
    setProfileMode(AutoMode::conservative, bundle);
}

void AppsPageModel::setProfileMode(AutoMode mode, const std::string& bundle) {
    if (BuiltInAppRules::defaultProfiles().contains(bundle)) {
        std::set<std::string> removed = profileStore_.removedDefaultProfiles();
        removed.erase(bundle);
        profileStore_.saveRemovedDefaultProfiles(removed);
    }
    std::map<std::string, AutoMode> profiles = profileStore_.profiles();
    profiles[bundle] = mode;
    profileStore_.saveProfiles(profiles);
    reloadProfiles();
}

void AppsPageModel::removeProfile(const std::string& bundle) {
    std::map<std::string, AutoMode> profiles = profileStore_.profiles();
    profiles.erase(bundle);
    profileStore_.saveProfiles(profiles);
    if (BuiltInAppRules::defaultProfiles().contains(bundle)) {
        std::set<std::string> removed = profileStore_.removedDefaultProfiles();
        removed.insert(bundle);
        profileStore_.saveRemovedDefaultProfiles(removed);
    }
    reloadProfiles();
}

void AppsPageModel::setDisabledSelected(const std::string& bundle, bool selected) {
    if (selected) {
        disabledSelection_.insert(bundle);
    } else {
        disabledSelection_.erase(bundle);
    }
}

void AppsPageModel::restoreDisabledDefaults() {
    settings_.restoreDefaultBlacklist();
    disabledSelection_.clear();
}

void AppsPageModel::addDisabledApp(const std::string& bundle) {
    settings_.addToBlacklist(bundle);
    disabledSelection_.erase(bundle);
}

void AppsPageModel::removeSelectedDisabledApps() {
    for (const std::string& bundle : disabledSelection_) {
        settings_.removeFromBlacklist(bundle);
    }
    disabledSelection_.clear();
}

void AppsPageModel::removeDisabledApp(const std::string& bundle) {
    settings_.removeFromBlacklist(bundle);
    disabledSelection_.erase(bundle);
}

void AppsPageModel::removeLayoutDefault(const std::string& bundle) {
    std::map<std::string, SuggestedLayout> layouts = layoutStore_.load();
    layouts.erase(bundle);
    layoutStore_.save(layouts);
    layoutDefaults_ = layoutStore_.load();
}

}  // namespace orv
