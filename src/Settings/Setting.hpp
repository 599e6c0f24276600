#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Support/Signal.hpp"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orv {

template <class T>
concept SettingValue =
    std::same_as<T, bool> || std::same_as<T, std::int64_t> || std::same_as<T, double> || std::same_as<T, std::string>;

// One persisted setting: a live view of one defaults key. Reads fall back to the default while the key holds
// no value of this type; writes go straight to the defaults, so there is no copy that can go stale.
template <SettingValue T>
class Setting {
public:
    // The key is a literal, kept as a view. `changed` is told of every write before the value is stored.
    Setting(UserDefaults& defaults, const Signal<>& changed, std::string_view key, T defaultValue)
        : defaults_(defaults), changed_(changed), key_(key), defaultValue_(std::move(defaultValue)) {}
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    std::string_view key() const { return key_; }
    // Where the value lives, for keeping a value aside before it is replaced.
    UserDefaults& defaults() const { return defaults_; }

    T get() const { return stored().value_or(defaultValue_); }

    void set(T value) {
        changed_.send();
        defaults_.set(key_, std::move(value));
    }

private:
    std::optional<T> stored() const {
        if constexpr (std::same_as<T, bool>) {
            return defaults_.boolValue(key_);
        } else if constexpr (std::same_as<T, std::int64_t>) {
            return defaults_.integer(key_);
        } else if constexpr (std::same_as<T, double>) {
            return defaults_.doubleValue(key_);
        } else {
            return defaults_.string(key_);
        }
    }

    UserDefaults& defaults_;
    const Signal<>& changed_;
    std::string_view key_;
    T defaultValue_;
};

}  // namespace orv
