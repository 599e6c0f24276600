#include "Platform/Foundation/PropertyListJson.hpp"

#include "Platform/Foundation/Base64.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>

namespace orv {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kDataTag = "$data";
constexpr std::string_view kDictionaryTag = "$dictionary";

bool looksLikeTag(const PropertyListValue::Dictionary& dictionary) {
    return dictionary.size() == 1 && dictionary.begin()->first.starts_with('$');
}

Json encode(const PropertyListValue& value);

Json encodeMembers(const PropertyListValue::Dictionary& dictionary) {
    Json object = Json::object();
    for (const auto& [key, member] : dictionary) {
        object[key] = encode(member);
    }
    return object;
}

Json encode(const PropertyListValue& value) {
    return std::visit(
        [](const auto& content) -> Json {
            using T = std::decay_t<decltype(content)>;
            if constexpr (std::is_same_v<T, PropertyListValue::Data>) {
                return Json{{kDataTag, base64Encode(content)}};
            } else if constexpr (std::is_same_v<T, PropertyListValue::Array>) {
                Json array = Json::array();
                for (const PropertyListValue& element : content) {
                    array.push_back(encode(element));
                }
                return array;
            } else if constexpr (std::is_same_v<T, PropertyListValue::Dictionary>) {
                Json object = encodeMembers(content);
                return looksLikeTag(content) ? Json{{kDictionaryTag, std::move(object)}} : object;
            } else {
                return Json(content);
            }
        },
        value.storage());
}

std::optional<PropertyListValue> decode(const Json& json, int depth);

std::optional<PropertyListValue::Dictionary> decodeMembers(const Json& object, int depth) {
    PropertyListValue::Dictionary dictionary;
    for (const auto& [key, member] : object.items()) {
        std::optional<PropertyListValue> value = decode(member, depth);
        if (!value) {
            return std::nullopt;
        }
        dictionary.emplace(key, std::move(*value));
    }
    return dictionary;
}

std::optional<PropertyListValue> decodeTagged(const std::string& tag, const Json& content, int depth) {
    if (tag == kDataTag && content.is_string()) {
        if (auto bytes = base64Decode(content.get_ref<const std::string&>())) {
            return PropertyListValue(std::move(*bytes));
        }
    } else if (tag == kDictionaryTag && content.is_object()) {
        if (auto dictionary = decodeMembers(content, depth)) {
            return PropertyListValue(std::move(*dictionary));
        }
    }
    return std::nullopt;
}

std::optional<PropertyListValue> decode(const Json& json, int depth) {
    if (depth > kPropertyListMaximumDepth) {
        return std::nullopt;
    }
    switch (json.type()) {
        case Json::value_t::boolean: return PropertyListValue(json.get<bool>());
        case Json::value_t::number_integer: return PropertyListValue(json.get<std::int64_t>());
        case Json::value_t::number_unsigned: {
            const auto number = json.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return PropertyListValue(static_cast<double>(number));
            }
            return PropertyListValue(static_cast<std::int64_t>(number));
        }
        case Json::value_t::number_float: return PropertyListValue(json.get<double>());
        case Json::value_t::string: return PropertyListValue(json.get<std::string>());
        case Json::value_t::array: {
            PropertyListValue::Array array;
            array.reserve(json.size());
            for (const Json& element : json) {
                std::optional<PropertyListValue> value = decode(element, depth + 1);
                if (!value) {
                    return std::nullopt;
                }
                array.push_back(std::move(*value));
            }
            return PropertyListValue(std::move(array));
        }
        case Json::value_t::object: {
            if (json.size() == 1 && json.begin().key().starts_with('$')) {
                return decodeTagged(json.begin().key(), json.begin().value(), depth + 1);
            }
            if (auto dictionary = decodeMembers(json, depth + 1)) {
                return PropertyListValue(std::move(*dictionary));
            }
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

}  // namespace

std::string_view toString(DefaultsFileError error) {
    switch (error) {
        case DefaultsFileError::notJson: return "not JSON";
        case DefaultsFileError::notAnObject: return "top level is not an object";
    }
    return "unknown";
}

std::string encodeDefaultsFile(const PropertyListValue::Dictionary& values) {
    return encodeMembers(values).dump(4) + "\n";
}

std::variant<DecodedDefaults, DefaultsFileError> decodeDefaultsFile(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return DefaultsFileError::notJson;
    }
    if (!json.is_object()) {
        return DefaultsFileError::notAnObject;
    }
    // The top-level keys are the defaults' own keys, never tags.
    DecodedDefaults decoded;
    for (const auto& [key, member] : json.items()) {
        if (std::optional<PropertyListValue> value = decode(member, 0)) {
            decoded.values.emplace(key, std::move(*value));
        } else {
            decoded.undecodableKeys.push_back(key);
        }
    }
    return decoded;
}

}  // namespace orv
