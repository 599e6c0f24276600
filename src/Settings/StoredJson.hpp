#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Support/StrictJson.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// The stores keep their JSON as a data value (the UTF-8 bytes of the text) under one key.

// The parsed JSON; none when the key is absent, and a discarded value (is_discarded()) when it holds another
// type of value or text that is not JSON.
std::optional<nlohmann::json> readStoredJson(const UserDefaults& defaults, std::string_view key);

// Writes the compact text. A value that cannot be encoded (text that is not UTF-8) is logged and nothing is
// written, so the stored value stays as it was.
void writeStoredJson(UserDefaults& defaults, std::string_view key, const nlohmann::json& json);

// A stored list or map read element by element, so that one element that does not decode costs only itself.
template <class Container>
struct StoredElements {
    Container values;
    // Why the stored value was not read whole, in our own words; none when it was. The store keeps the value
    // aside (keepStoredValueAside) before it first replaces it.
    std::optional<std::string> problem;
};

// Logs the key and the problem, never stored content, and gives the problem back.
std::string noteUnreadPart(std::string_view key, std::string problem);
// Notes "left out <skipped> of <total> elements" when any was.
std::optional<std::string> noteSkippedElements(std::string_view key, std::size_t skipped, std::size_t total);

// The JSON is the stored value, none when nothing is stored and discarded when it is not JSON. Nothing stored
// reads as no elements; a value of the wrong shape too, and is noted.
template <class Read>
auto readEachElement(const std::optional<nlohmann::json>& json, std::string_view key, Read read) {
    using Values = decltype(StrictJson::eachElement(*json, read).values);
    if (!json) {
        return StoredElements<Values>{};
    }
    if (!json->is_array()) {
        return StoredElements<Values>{{}, noteUnreadPart(key, "not a JSON array")};
    }
    auto partial = StrictJson::eachElement(*json, read);
    return StoredElements<Values>{std::move(partial.values), noteSkippedElements(key, partial.skipped, json->size())};
}

template <class Read>
auto readEachMember(const std::optional<nlohmann::json>& json, std::string_view key, Read read) {
    using Values = decltype(StrictJson::eachMember(*json, read).values);
    if (!json) {
        return StoredElements<Values>{};
    }
    if (!json->is_object()) {
        return StoredElements<Values>{{}, noteUnreadPart(key, "not a JSON object")};
    }
    auto partial = StrictJson::eachMember(*json, read);
    return StoredElements<Values>{std::move(partial.values), noteSkippedElements(key, partial.skipped, json->size())};
}

}  // namespace orv
