#pragma once

#include "Platform/Foundation/UserDefaults.hpp"

#include <atomic>
#include <map>
#include <mutex>

namespace orv {

// Defaults that live only as long as the object; tests hand these to the stores they check.
class InMemoryUserDefaults final : public UserDefaults {
public:
    InMemoryUserDefaults() = default;

    std::optional<PropertyListValue> object(std::string_view key) const override;
    bool holds(std::string_view key, const PropertyListValue& value) const override;
    void remove(std::string_view key) override;
    std::optional<std::uint64_t> changeCount() const override;
    std::optional<std::uint64_t> changeCount(std::string_view key) const override;

private:
    void store(std::string_view key, PropertyListValue value) override;

    mutable std::mutex mutex_;
    PropertyListValue::Dictionary values_;
    // Read without the lock: callers ask on every key.
    std::atomic<std::uint64_t> changes_ = 0;
    std::map<std::string, std::uint64_t, std::less<>> keyChanges_;
};

}  // namespace orv
