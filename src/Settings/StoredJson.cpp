#include "Settings/StoredJson.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <string>

namespace orv {

std::optional<nlohmann::json> readStoredJson(const UserDefaults& defaults, std::string_view key) {
    const std::optional<PropertyListValue::Data> bytes = defaults.data(key);
    if (!bytes) {
        return std::nullopt;
    }
    nlohmann::json json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    return json;
}

void writeStoredJson(UserDefaults& defaults, std::string_view key, const nlohmann::json& json) {
    std::string text;
    try {
        text = json.dump();
    } catch (const nlohmann::json::exception& error) {
        Log(std::string(kBundleIdentifier), "settings")
            .error("not saving {}: {}", logPublic(key), logPublic(error.what()));
        return;
    }
    defaults.set(key, PropertyListValue::Data(text.begin(), text.end()));
}

}  // namespace orv
