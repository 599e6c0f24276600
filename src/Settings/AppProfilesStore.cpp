#include "Settings/AppProfilesStore.hpp"

#include "Settings/AppRules.hpp"
#include "Settings/StandardUserDefaults.hpp"
#include "Settings/StoredJson.hpp"
#include "Support/SharedInstance.hpp"

#include <memory>

namespace orv {
namespace {

constexpr std::string_view kProfilesKey = "appProfilesJSON";
constexpr std::string_view kRemovedDefaultsKey = "removedDefaultAppProfilesJSON";

std::set<std::string> builtInAmong(const std::set<std::string>& identifiers) {
    std::set<std::string> builtIn;
    for (const std::string& identifier : identifiers) {
        if (AppRules::defaultProfiles().contains(identifier)) {
            builtIn.insert(identifier);
        }
    }
    return builtIn;
}

}  // namespace

AppProfilesStore::AppProfilesStore(UserDefaults& defaults) : defaults_(defaults) {}

AppProfilesStore& AppProfilesStore::shared() {
    return SharedInstance<AppProfilesStore>::get(
        [] { return std::make_unique<AppProfilesStore>(standardUserDefaults()); });
}

void AppProfilesStore::installShared(UserDefaults& defaults) {
    SharedInstance<AppProfilesStore>::install(std::make_unique<AppProfilesStore>(defaults));
}

std::map<std::string, AutoMode> AppProfilesStore::profiles() const {
    const std::optional<nlohmann::json> json = readStoredJson(defaults_, kProfilesKey);
    if (!json || !json->is_object()) {
        return {};
    }
    std::map<std::string, AutoMode> profiles;
    for (const auto& [identifier, name] : json->items()) {
        // A value of another type means the whole object is not a profile map.
        if (!name.is_string()) {
            return {};
        }
        if (const std::optional<AutoMode> mode = fromString<AutoMode>(name.get_ref<const std::string&>())) {
            profiles.emplace(identifier, *mode);
        }
    }
    return profiles;
}

std::set<std::string> AppProfilesStore::removedDefaultProfiles() const {
    const std::optional<nlohmann::json> json = readStoredJson(defaults_, kRemovedDefaultsKey);
    if (!json || !json->is_array()) {
        return {};
    }
    std::set<std::string> removed;
    for (const nlohmann::json& element : *json) {
        if (!element.is_string()) {
            return {};
        }
        removed.insert(element.get<std::string>());
    }
    return builtInAmong(removed);
}

void AppProfilesStore::saveProfiles(const std::map<std::string, AutoMode>& profiles) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [identifier, mode] : profiles) {
        json[identifier] = std::string(toString(mode));
    }
    writeStoredJson(defaults_, kProfilesKey, json);
}

void AppProfilesStore::saveRemovedDefaultProfiles(const std::set<std::string>& removed) {
    // A std::set iterates in byte order, which for UTF-8 is ascending scalar order.
    nlohmann::json json = nlohmann::json::array();
    for (const std::string& identifier : builtInAmong(removed)) {
        json.push_back(identifier);
    }
    writeStoredJson(defaults_, kRemovedDefaultsKey, json);
}

void AppProfilesStore::removeAll() {
    defaults_.remove(kProfilesKey);
    defaults_.remove(kRemovedDefaultsKey);
}

}  // namespace orv
