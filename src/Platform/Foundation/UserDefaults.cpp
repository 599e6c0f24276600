#include "Platform/Foundation/UserDefaults.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

// The same limits the JSON form reads back, so nothing stored becomes unreadable later.
bool isStorable(const PropertyListValue& value, int depth) {
    if (depth > kPropertyListMaximumDepth) {
        return false;
    }
    return std::visit(
        [depth](const auto& content) {
            using T = std::decay_t<decltype(content)>;
            if constexpr (std::is_same_v<T, double>) {
                return std::isfinite(content);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return unicode::isValidUtf8(content);
            } else if constexpr (std::is_same_v<T, PropertyListValue::Array>) {
                return std::all_of(content.begin(), content.end(),
                                   [depth](const auto& element) { return isStorable(element, depth + 1); });
            } else if constexpr (std::is_same_v<T, PropertyListValue::Dictionary>) {
                return std::all_of(content.begin(), content.end(), [depth](const auto& member) {
                    return unicode::isValidUtf8(member.first) && isStorable(member.second, depth + 1);
                });
            } else {
                return true;
            }
        },
        value.storage());
}

template <class T>
std::optional<T> typedValue(const UserDefaults& defaults, std::string_view key) {
    const std::optional<PropertyListValue> value = defaults.object(key);
    if (!value) {
        return std::nullopt;
    }
    if (const T* typed = value->getIf<T>()) {
        return *typed;
    }
    return std::nullopt;
}

}  // namespace

void UserDefaults::set(std::string_view key, PropertyListValue value) {
    if (!unicode::isValidUtf8(key) || !isStorable(value, 0)) {
        Log(std::string(kBundleIdentifier), "user-defaults")
            .error("refused a value for key {}: a NaN or infinite number, text that is not UTF-8 or too deep nesting",
                   logPrivate(key));
        return;
    }
    // A value the key already holds changes nothing: nothing is written, and caches made from it stay good.
    if (holds(key, value)) {
        return;
    }
    store(key, std::move(value));
}

bool UserDefaults::contains(std::string_view key) const { return object(key).has_value(); }

std::optional<bool> UserDefaults::boolValue(std::string_view key) const { return typedValue<bool>(*this, key); }

std::optional<std::int64_t> UserDefaults::integer(std::string_view key) const {
    return typedValue<std::int64_t>(*this, key);
}

std::optional<double> UserDefaults::doubleValue(std::string_view key) const { return typedValue<double>(*this, key); }

std::optional<std::string> UserDefaults::string(std::string_view key) const {
    return typedValue<std::string>(*this, key);
}

std::optional<PropertyListValue::Data> UserDefaults::data(std::string_view key) const {
    return typedValue<PropertyListValue::Data>(*this, key);
}

std::optional<PropertyListValue::Array> UserDefaults::array(std::string_view key) const {
    return typedValue<PropertyListValue::Array>(*this, key);
}

std::optional<PropertyListValue::Dictionary> UserDefaults::dictionary(std::string_view key) const {
    return typedValue<PropertyListValue::Dictionary>(*this, key);
}

}  // namespace orv
