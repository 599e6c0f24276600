#include "Settings/AppProfilesStore.hpp"

#include "Settings/BuiltInAppRules.hpp"
#include "Settings/StandardUserDefaults.hpp"
#include "Settings/StoredJson.hpp"
#include "Settings/StoredValueAside.hpp"
#include "Support/SharedInstance.hpp"

#include <memory>

namespace orv {
namespace {

constexpr std::string_view kProfilesKey = "appProfilesJSON";
constexpr std::string_view kRemovedDefaultsKey = "removedDefaultAppProfilesJSON";

std::set<std::string> builtInAmong(const std::set<std::string>& identifiers) {
    std::set<std::string> builtIn;
    for (const std::string& identifier : identifiers) {
        if (BuiltInAppRules::defaultProfiles().contains(identifier)) {
            builtIn.insert(identifier);
        }
    }
    return builtIn;
}

// The value as last read, read again when the stored one changed. While nothing in the defaults changed, the
// stored value is not even copied: the profiles are counted at every typing statistics update.
template <class Values, class ReadAll>
const StoredValueRead<Values>& currentRead(const UserDefaults& defaults, std::string_view key,
                                           std::optional<StoredValueRead<Values>>& last, ReadAll readAll) {
    const std::optional<std::uint64_t> changeCount = defaults.changeCount();
    if (last && changeCount && last->atChangeCount == changeCount) {
        return *last;
    }
    std::optional<PropertyListValue> stored = defaults.object(key);
    if (last && stored == last->stored) {
        last->atChangeCount = changeCount;
        return *last;
    }
    StoredElements<Values> read = readAll(readStoredJson(defaults, key));
    last = StoredValueRead<Values>{std::move(stored), std::move(read.values), std::move(read.problem), changeCount};
    return *last;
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

const StoredValueRead<std::map<std::string, AutoMode>>& AppProfilesStore::readProfiles() const {
    return currentRead(defaults_, kProfilesKey, profilesRead_, [](const auto& json) {
        return readEachMember(json, kProfilesKey, StrictJson::enumCase<AutoMode>);
    });
}

const StoredValueRead<std::vector<std::string>>& AppProfilesStore::readRemovedDefaults() const {
    return currentRead(defaults_, kRemovedDefaultsKey, removedDefaultsRead_,
                       [](const auto& json) { return readEachElement(json, kRemovedDefaultsKey, StrictJson::string); });
}

std::map<std::string, AutoMode> AppProfilesStore::profiles() const {
    return readProfiles().values;
}

std::size_t AppProfilesStore::profileCount() const {
    return readProfiles().values.size();
}

std::set<std::string> AppProfilesStore::removedDefaultProfiles() const {
    const std::vector<std::string>& removed = readRemovedDefaults().values;
    return builtInAmong({removed.begin(), removed.end()});
}

void AppProfilesStore::saveProfiles(const std::map<std::string, AutoMode>& profiles) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [identifier, mode] : profiles) {
        json[identifier] = std::string(toString(mode));
    }
    keepUnreadValueAside(defaults_, kProfilesKey, readProfiles().problem);
    writeStoredJson(defaults_, kProfilesKey, json);
}

void AppProfilesStore::saveRemovedDefaultProfiles(const std::set<std::string>& removed) {
    // A std::set iterates in byte order, which for UTF-8 is ascending scalar order.
    nlohmann::json json = nlohmann::json::array();
    for (const std::string& identifier : builtInAmong(removed)) {
        json.push_back(identifier);
    }
    keepUnreadValueAside(defaults_, kRemovedDefaultsKey, readRemovedDefaults().problem);
    writeStoredJson(defaults_, kRemovedDefaultsKey, json);
}

void AppProfilesStore::restoreDefaultProfiles() {
    defaults_.remove(kRemovedDefaultsKey);
}

void AppProfilesStore::removeAll() {
    defaults_.remove(kProfilesKey);
    defaults_.remove(kRemovedDefaultsKey);
}

}  // namespace orv
