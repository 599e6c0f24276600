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
    const auto layouts = [](const nlohmann::json& value) {
        return StrictJson::dictionaryOf(value, StrictJson::enumCase<SuggestedLayout>);
    };
    return StrictJson::attempt(*json, layouts).value_or(std::map<std::string, SuggestedLayout>{});
}

void AppLayoutDefaultsStore::reset() {
    defaults_.remove(kLayoutDefaultsKey);
}

}  // namespace orv
