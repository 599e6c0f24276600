#include "Settings/AppLayoutDefaultsStore.hpp"

#include "Settings/StandardUserDefaults.hpp"
#include "Settings/StoredJson.hpp"
#include "Support/SharedInstance.hpp"
#include "Support/StrictJson.hpp"

#include <memory>
#include <string_view>

namespace orv {
namespace {

constexpr std::string_view kLayoutDefaultsKey = "appLayoutDefaultsJSON";

}  // namespace

AppLayoutDefaultsStore::AppLayoutDefaultsStore(UserDefaults& defaults) : defaults_(defaults) {}

AppLayoutDefaultsStore& AppLayoutDefaultsStore::shared() {
    return SharedInstance<AppLayoutDefaultsStore>::get(
        [] { return std::make_unique<AppLayoutDefaultsStore>(standardUserDefaults()); });
}

void AppLayoutDefaultsStore::installShared(UserDefaults& defaults) {
    SharedInstance<AppLayoutDefaultsStore>::install(std::make_unique<AppLayoutDefaultsStore>(defaults));
}

std::map<std::string, SuggestedLayout> AppLayoutDefaultsStore::load() const {
    const std::optional<nlohmann::json> json = readStoredJson(defaults_, kLayoutDefaultsKey);
    if (!json) {
        return {};
    }
    const auto strings = [](const nlohmann::json& value) {
        return StrictJson::dictionaryOf(value, StrictJson::string);
    };
    std::map<std::string, SuggestedLayout> layouts;
    // A layout this version does not know costs only its own application.
    for (const auto& [bundleID, name] :
         StrictJson::attempt(*json, strings).value_or(std::map<std::string, std::string>{})) {
        if (const std::optional<SuggestedLayout> layout = fromString<SuggestedLayout>(name)) {
            layouts.emplace(bundleID, *layout);
        }
    }
    return layouts;
}

void AppLayoutDefaultsStore::save(const std::map<std::string, SuggestedLayout>& layouts) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [bundleID, layout] : layouts) {
        json[bundleID] = toString(layout);
    }
    writeStoredJson(defaults_, kLayoutDefaultsKey, json);
}

void AppLayoutDefaultsStore::reset() {
    defaults_.remove(kLayoutDefaultsKey);
}

}  // namespace orv
