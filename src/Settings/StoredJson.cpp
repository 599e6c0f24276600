#include "Settings/StoredJson.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <string>

namespace orv {

std::optional<nlohmann::json> readStoredJson(const UserDefaults& defaults, std::string_view key) {
    const std::optional<PropertyListValue> stored = defaults.object(key);
    if (!stored) {
        return std::nullopt;
    }
    const PropertyListValue::Data* bytes = stored->getIf<PropertyListValue::Data>();
    if (bytes == nullptr) {
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
}

std::string noteUnreadPart(std::string_view key, std::string problem) {
    Log(std::string(kBundleIdentifier), "settings").error("{}: {}", logPublic(key), logPublic(problem));
    return problem;
}

std::optional<std::string> noteSkippedElements(std::string_view key, std::size_t skipped, std::size_t total) {
    if (skipped == 0) {
        return std::nullopt;
    }
    return noteUnreadPart(
        key, "left out " + std::to_string(skipped) + " of " + std::to_string(total) + " elements that do not decode");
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
