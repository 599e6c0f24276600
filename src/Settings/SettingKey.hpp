#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace orv {

template <class T>
concept SettingValue =
    std::same_as<T, bool> || std::same_as<T, std::int64_t> || std::same_as<T, double> || std::same_as<T, std::string>;

// A stored setting's defaults key and the value it reads as while the key holds no value of its type. The name
// and a text default are literals, kept as views, so that every subsystem's table of keys is a constant.
template <SettingValue T>
struct SettingKey {
    using Default = std::conditional_t<std::same_as<T, std::string>, std::string_view, T>;

    std::string_view name;
    Default defaultValue;
};

}  // namespace orv
