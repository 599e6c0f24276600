#pragma once

#include "Platform/Foundation/UserDefaults.hpp"

#include <map>
#include <mutex>

namespace orv {

// Defaults that live only as long as the object; tests hand these to the stores they check.
class InMemoryUserDefaults final : public UserDefaults {
public:
    InMemoryUserDefaults() : UserDefaults(Counting::counted) {}

    std::optional<PropertyListValue> object(std::string_view key) const override;
    bool holds(std::string_view key, const PropertyListValue& value) const override;
    void remove(std::string_view key) override;
    using UserDefaults::changeCount;
    std::optional<std::uint64_t> changeCount(std::string_view key) const override;

private:
    void store(std::string_view key, PropertyListValue value) override;

    mutable std::mutex mutex_;
    PropertyListValue::Dictionary values_;
    std::map<std::string, std::uint64_t, std::less<>> keyChanges_;
};

}  // namespace orv
