#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Settings/SettingKey.hpp"
#include "Support/Signal.hpp"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orv {

// The value stored under the key, or the key's default while it holds no value of this type.
template <SettingValue T>
T storedSetting(const UserDefaults& defaults, const SettingKey<T>& key) {
    std::optional<T> stored;
    if constexpr (std::same_as<T, bool>) {
        stored = defaults.boolValue(key.name);
    } else if constexpr (std::same_as<T, std::int64_t>) {
        stored = defaults.integer(key.name);
    } else if constexpr (std::same_as<T, double>) {
        stored = defaults.doubleValue(key.name);
    } else {
        stored = defaults.string(key.name);
    }
    return stored.value_or(T(key.defaultValue));
}

// One persisted setting: a live view of one defaults key. Reads fall back to the default while the key holds
// no value of this type; writes go straight to the defaults. The value last read is kept only while the
// defaults' change count stands still, so it never goes stale, and a setting read on every key costs no lookup.
template <SettingValue T>
class Setting {
public:
    // `changed` is told of every write before the value is stored.
    Setting(UserDefaults& defaults, const Signal<>& changed, const SettingKey<T>& key)
        : defaults_(defaults), changed_(changed), key_(key) {}
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    std::string_view key() const { return key_.name; }
    // Where the value lives, for keeping a value aside before it is replaced.
    UserDefaults& defaults() const { return defaults_; }

    T get() const {
        const std::optional<std::uint64_t> changeCount = defaults_.changeCount();
        if (!changeCount) {
            return storedSetting(defaults_, key_);
        }
        if (!lastRead_ || lastRead_->changeCount != *changeCount) {
            lastRead_ = LastRead{storedSetting(defaults_, key_), *changeCount};
        }
        return lastRead_->value;
    }

    void set(T value) {
        changed_.send();
        defaults_.set(key_.name, std::move(value));
    }

    // Writes the default into the key rather than removing it, so that readers of the defaults see it too.
    void reset() { set(T(key_.defaultValue)); }

private:
    struct LastRead {
        T value;
        std::uint64_t changeCount;
    };

    UserDefaults& defaults_;
    const Signal<>& changed_;
    SettingKey<T> key_;
    mutable std::optional<LastRead> lastRead_;
};

}  // namespace orv
