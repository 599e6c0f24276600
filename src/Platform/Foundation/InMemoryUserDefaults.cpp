#include "Platform/Foundation/InMemoryUserDefaults.hpp"

namespace orv {

std::optional<PropertyListValue> InMemoryUserDefaults::object(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool InMemoryUserDefaults::holds(std::string_view key, const PropertyListValue& value) const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    return found != values_.end() && found->second == value;
}

void InMemoryUserDefaults::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
        assignEntry(keyChanges_, key, countChange());
    }
}

std::optional<std::uint64_t> InMemoryUserDefaults::changeCount(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto found = keyChanges_.find(key);
    return found == keyChanges_.end() ? 0 : found->second;
}

void InMemoryUserDefaults::store(std::string_view key, PropertyListValue value) {
    std::lock_guard lock(mutex_);
    assignEntry(values_, key, std::move(value));
    assignEntry(keyChanges_, key, countChange());
}

}  // namespace orv
