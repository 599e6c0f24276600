#include "Settings/AppLayoutDefaultsStore.hpp"

#include "Settings/StandardUserDefaults.hpp"
#include "Settings/StoredJson.hpp"
#include "Support/SharedInstance.hpp"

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
    if (!json || !json->is_object()) {
        return {};
    }
    std::map<std::string, SuggestedLayout> layouts;
    for (const auto& [bundleID, value] : json->items()) {
        const std::optional<SuggestedLayout> layout =
            value.is_string() ? fromString<SuggestedLayout>(value.get_ref<const std::string&>()) : std::nullopt;
        if (!layout) {
            return {};
        }
        layouts.emplace(bundleID, *layout);
    }
    return layouts;
}

void AppLayoutDefaultsStore::reset() {
    defaults_.remove(kLayoutDefaultsKey);
}

}  // namespace orv
